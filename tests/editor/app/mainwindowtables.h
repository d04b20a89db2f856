#ifndef MAINWINDOWTABLES_H
#define MAINWINDOWTABLES_H

#include <initializer_list>
#include <vector>

// One form action: its icon, the menus and toolbars that hold it, and the slot its triggered()
// reaches (null: no command yet, so the action is disabled and unconnected).
struct ActionRow {
    const char *name;
    const char *icon;
    std::vector<const char *> placedIn;
    const char *slot;
};

// One text property of a form object: its Chinese source and English text (null: no English,
// the Chinese shows in both languages).
struct TextRow {
    const char *object;
    const char *property;
    const char *chinese;
    const char *english;
};

#endif
