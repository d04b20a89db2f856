#ifndef LANGUAGESWITCHER_H
#define LANGUAGESWITCHER_H

class MainWindow;

// Applies an interface language to the main window (pwnd): loads the language's translation
// set into g_translator, installs it, retranslates the window's form, sets the texts that the
// window builds in code, and records the language in g_bEnglish last. Holds no data: callers
// make one on the stack.
class LanguageSwitcher
{
public:
    void applyChinese();
    void applyEnglish();

    // The code-built texts of the window in one language.
    void setChineseTexts(MainWindow *window);
    void setEnglishTexts(MainWindow *window);

private:
    void apply(bool english);
    void setTexts(MainWindow *window, bool english);
};

#endif
