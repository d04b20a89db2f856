#ifndef MACROLISTHOST_H
#define MACROLISTHOST_H

class QTreeWidgetItem;

// What a double click on the project tree's macro-list entries asks of the main window: the
// two entries themselves and the commands that run their managers (the global macros and the
// initialisation macros), which mark the project changed once the manager has closed.
class MacroListHost
{
public:
    virtual ~MacroListHost() = default;

    // The project tree's global macro and initialisation macro entries (tree_global_macro,
    // tree_init_macro); null while the tree has none.
    virtual QTreeWidgetItem *globalMacroEntry() = 0;
    virtual QTreeWidgetItem *initMacroEntry() = 0;
    // The "global macro" and "initialisation macro" commands.
    virtual void on_action_GlobalMacro_triggered() = 0;
    virtual void on_action_InitMacro_triggered() = 0;
};

#endif
