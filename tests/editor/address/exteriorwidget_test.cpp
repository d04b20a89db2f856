// The appearance page over a real main window: its tables, the calls the working item gets,
// and the page wired to the indicator lamp page as the switch dialog wires them.
#include "addressproject.h"
#include "exteriorwidget.h"
#include "mfbtnitem.h"
#include "switchitem.h"
#include "imagelibrarydialog.h"
#include "modelparam.h"
#include "monitorwidget.h"
#include "pagetesting.h"
#include "qitemgroup.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

using addressproject::AddressProjectTest;
using pagetesting::child;

namespace {

// A working item that keeps what the page handed it last.
class RecordingItem : public QItemGroup
{
public:
    // The page asks for the kind through getItemKind, so this one class can stand in for a switch,
    // a multi-function button or a schedule item.
    explicit RecordingItem(int kind) : m_kind(kind) {}
    int getItemKind() override { return m_kind; }
    void setText(const QString &t) override { text = t; }
    void setFontSize(int s) override { size = s; }
    void setFontName(const QString &f) override { family = f; }
    void setAlignment(int c) override { alignment = c; }
    void setFontBold(bool b) override { bold = b; }
    void setFontItalic(bool i) override { italic = i; }
    void setFontUnderline(bool u) override { underline = u; }
    void setTextColor(const QColor &c) override { color = c; }
    QGraphicsItem *setPicture(const QString &path, int kind, int value, const QColor &c) override
    {
        // Counted because the other fields cannot tell a second call with equal values from no
        // call at all.
        ++pictures;
        picturePath = path;
        pictureKind = kind;
        transparency = value;
        backColor = c;
        return nullptr;
    }

    QString text, family, picturePath;
    // -1 is a value no picture record in these tests uses, so a setPicture that never came is not
    // mistaken for one that passed 0.
    int size = 0, alignment = 0, pictureKind = -1, transparency = -1, pictures = 0;
    bool bold = false, italic = false, underline = false;
    QColor color, backColor;

private:
    int m_kind;
};

bool sameText(const StateTextRecord &a, const StateTextRecord &b)
{
    return a.fontFamily == b.fontFamily && a.text == b.text && a.fontSize == b.fontSize && a.textColor == b.textColor
        && a.style == b.style;
}

bool samePicture(const StatePictureRecord &a, const StatePictureRecord &b)
{
    return a.pictureKind == b.pictureKind && a.picturePath == b.picturePath && a.flicker == b.flicker
        && a.transparency == b.transparency && a.backColor == b.backColor;
}

// The text table is indexed by state and then language, the picture table by state alone. The
// ASSERTs guard the at() calls that follow them, but they leave only this helper: the calling test
// goes on after a size mismatch.
void expectTables(const ExteriorWidget &page, const StateTextTable &text, const StatePictureTable &picture)
{
    ASSERT_EQ(page.m_text.size(), text.size());
    for (int s = 0; s < text.size(); ++s) {
        ASSERT_EQ(page.m_text.at(s).size(), text.at(s).size()) << "state " << s;
        for (int l = 0; l < text.at(s).size(); ++l)
            EXPECT_TRUE(sameText(page.m_text.at(s).at(l), text.at(s).at(l))) << "state " << s << " language " << l;
    }
    ASSERT_EQ(page.m_picture.size(), picture.size());
    for (int s = 0; s < picture.size(); ++s)
        EXPECT_TRUE(samePicture(page.m_picture.at(s), picture.at(s))) << "state " << s;
}

StateTextRecord textRecord(const char *text, const char *family, int size, QColor color, int style)
{
    StateTextRecord r;
    r.text = QString::fromUtf8(text);
    r.fontFamily = QString::fromUtf8(family);
    r.fontSize = size;
    r.textColor = color;
    r.style = style;
    return r;
}

StatePictureRecord pictureRecord(int kind, const char *path, int flicker, int transparency, QColor back)
{
    StatePictureRecord p;
    p.pictureKind = kind;
    p.picturePath = QString::fromUtf8(path);
    p.flicker = flicker;
    p.transparency = transparency;
    p.backColor = back;
    return p;
}

// Runs f while the first modal dialog of type D that opens is answered by answer.
template <class D> bool answering(const std::function<void(D *)> &answer, const std::function<void()> &f)
{
    bool opened = false;
    // Queued before f runs, because f does not return until its dialog closes. The zero timeout
    // fires inside the dialog's own event loop, where the dialog is already the active modal
    // widget and can be filled in and closed.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            opened = true;
            answer(dialog);
        }
    });
    f();
    return opened;
}

class ExteriorPage : public AddressProjectTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since setLanguages writes through window. Tests that do not
        // set languages themselves therefore work with two, and every state then holds two text
        // records.
        AddressProjectTest::SetUp();
        setLanguages({"中文", "English"});
    }
    void setLanguages(std::initializer_list<const char *> names)
    {
        // Replaces the whole list of content languages. Tests that need another list call this
        // before they build a page, because a new page sizes its text table from it: three names
        // give three records per state.
        window->m_pSysParameter->model.languageNames.clear();
        for (const char *n : names)
            window->m_pSysParameter->model.languageNames.append(QString::fromUtf8(n));
    }
    // A switch of two states in two languages whose records the controls cannot all show as
    // they are: a family the system lacks, on state 0 a size above the size box, a style with
    // bit 2 set and a transparency out of range, and a flicker of 7.
    ItemExterior storedSwitch() const
    {
        ItemExterior e;
        e.b3D = true;
        // In a style, 2 is italic, 1 and 8 together are bold and underline, and the alignment
        // entry is stored times 16. So 4 | 16 is entry 1 plus the bit no control shows, and 1 | 8
        // | 32 is bold, underlined and entry 2.
        e.text = {{textRecord("关", "NoSuchFamily", 200, QColor(1, 2, 3), 4 | 16), textRecord("Off", "NoSuchFamily", 12, Qt::red, 0)},
                  {textRecord("开\n二", "NoSuchFamily", 20, Qt::blue, 1 | 8 | 32), textRecord("On", "NoSuchFamily", 9, Qt::green, 2)}};
        e.picture = {pictureRecord(3, ":/btn/images/switch_OFF.tvg", 7, 300, QColor(9, 8, 7)),
                     pictureRecord(0, "/pictures/on.png", 0, 40, QColor(1, 1, 1))};
        // State 1 and language 1 select the "On" record: size 9, green, italic, with the raster
        // picture on.png. The record with the values that do not fit the controls, state 0 in
        // language 0, is thus not shown at first.
        e.currentState = 1;
        e.currentLanguage = 1;
        e.languageCount = 2;
        return e;
    }
};

struct Page
{
    ExteriorWidget page;
    template <class T> T *get(const char *name) { return child<T>(page, name); }
    QSpinBox *selector() { return get<QSpinBox>("spin_StatusIndex"); }
    // A real mouse click, so a checkable button toggles and a disabled one does not react, as for
    // a user.
    void click(const char *name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
};

} // namespace

TEST_P(ExteriorPage, FreshPageHoldsOneStateOfDefaults)
{
    // Must come before the page is built, which takes its languages at construction.
    setLanguages({"中文", "English", "Deutsch"});
    Page p;
    ASSERT_EQ(p.page.m_text.size(), 1);
    ASSERT_EQ(p.page.m_text.at(0).size(), 3);
    const StateTextRecord &t = p.page.m_text.at(0).at(0);
    EXPECT_EQ(t.fontFamily, QString::fromUtf8("微软雅黑"));
    EXPECT_TRUE(t.text.isEmpty());
    EXPECT_EQ(t.fontSize, 16);
    EXPECT_EQ(t.textColor, QColor(0, 0, 0, 255));
    EXPECT_EQ(t.style, 0);
    EXPECT_TRUE(samePicture(p.page.m_picture.at(0), pictureRecord(1, ":/btn/images/switch_ON.tvg", 0, 255, QColor(160, 160, 160))));
    // With a single state there is nothing to select, so the selector is locked.
    EXPECT_FALSE(p.selector()->isEnabled());
    EXPECT_EQ(p.page.currentStatus(), 0);
    EXPECT_EQ(p.page.languageCount(), 3);
    EXPECT_EQ(p.get<QComboBox>("lanCombox")->itemText(2), QStringLiteral("Deutsch"));
    EXPECT_TRUE(p.get<QPushButton>("btn_lib")->isEnabled());
    // No picture is shown yet: the picture controls stand as the form has them.
    EXPECT_FALSE(p.get<QLineEdit>("edit_path")->isEnabled());
    for (const char *name : {"label_color", "btn_backcolor", "label_Trans", "spin_Trans"})
        EXPECT_TRUE(p.get<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(p.page.checkData());
    EXPECT_EQ(p.get<QGroupBox>("group_Pic")->title(), text("外形属性", "Shape prop"));
    EXPECT_EQ(p.get<QCheckBox>("check_Flick")->text(), text("文本闪烁", "Twinkling"));
}

// A stored switch shown and left alone: the records shown come back field for field, the family
// the system lacks as well, and the item shows the current state and language.
TEST_P(ExteriorPage, StoredSwitchComesBackUnchanged)
{
    Page p;
    RecordingItem item(KIND_SWITCH);
    ItemExterior stored = storedSwitch();
    p.page.init(&item, false, &stored);
    // Compared with a new storedSwitch() and not with stored, because init gets stored by pointer
    // and can write to it, as it does with currentLanguage when the language counts differ.
    expectTables(p.page, storedSwitch().text, storedSwitch().picture);
    EXPECT_TRUE(p.page.m_b3D);
    EXPECT_EQ(p.page.currentStatus(), 1);
    EXPECT_EQ(p.page.currentLanguage(), 1);
    // Kept at 1 because the switch was stored for two languages and the project has two.
    EXPECT_EQ(stored.currentLanguage, 1);
    EXPECT_EQ(item.text, QStringLiteral("On"));
    EXPECT_EQ(item.family, QStringLiteral("NoSuchFamily"));
    // The system lacks the family: the font box shows no entry (it lists no "system"), and
    // lists no family the system lacks.
    EXPECT_EQ(p.get<QComboBox>("combo_Font")->currentIndex(), -1);
    EXPECT_EQ(p.get<QComboBox>("combo_Font")->findText(QStringLiteral("NoSuchFamily")), -1);
    EXPECT_EQ(item.size, 9);
    EXPECT_TRUE(item.italic);
    EXPECT_EQ(item.color, QColor(Qt::green));
    EXPECT_EQ(item.picturePath, QStringLiteral("/pictures/on.png"));
    EXPECT_EQ(p.get<QLineEdit>("edit_path")->text(), QStringLiteral("on.png"));
    // The window's picture path follows the picture shown, here already from init.
    EXPECT_EQ(window->m_sPicturePath, QStringLiteral("/pictures/on.png"));

    // Walking through the states and languages stores what the controls show: the size and
    // the transparency held in their boxes' ranges, the style without the bit no control shows.
    // The family the font box cannot show stays the record's.
    p.get<QComboBox>("lanCombox")->setCurrentIndex(0);
    // This shows state 0 in language 0, the one record with values outside the controls' ranges;
    // the next step leaves it again. State 0 in language 1 is never shown, so its record has to
    // stay as it was.
    p.selector()->setValue(0);
    p.selector()->setValue(1);
    ItemExterior shown = storedSwitch();
    // Size 200 becomes 128 and transparency 300 becomes 255, the upper ends of their boxes. Style
    // 4 + 16 = 20 becomes 16, because the bit 4 has no control. The flicker of 7 is expected to
    // stay 7.
    shown.text[0][0].fontSize = 128;
    shown.text[0][0].style = 16;
    shown.picture[0].transparency = 255;
    expectTables(p.page, shown.text, shown.picture);
    // State 1 in language 0 has style 1 + 8 + 32; 32 / 16 gives alignment entry 2, which the item
    // gets as code 6.
    EXPECT_EQ(item.alignment, 6);
    EXPECT_EQ(item.text, QString::fromUtf8("开\n二"));
}

// A family the system lacks shows as the entry "system" where the font box lists one; showing
// it stores nothing, so the record keeps its family.
TEST_P(ExteriorPage, AFamilyTheSystemLacksShowsAsSystem)
{
    Page p;
    QComboBox *fonts = p.get<QComboBox>("combo_Font");
    // Added after the page has filled its font box and before init, which looks for the entry
    // while it shows the record.
    fonts->addItem(QStringLiteral("system"));
    const int system = fonts->count() - 1;
    RecordingItem item(KIND_SWITCH);
    ItemExterior stored = storedSwitch();
    p.page.init(&item, false, &stored);
    EXPECT_EQ(fonts->currentIndex(), system);
    EXPECT_EQ(item.family, QStringLiteral("NoSuchFamily"));
    p.selector()->setValue(0);
    EXPECT_EQ(fonts->currentIndex(), system);
    // Both states have been shown by now, so this also covers the record that was left when the
    // state changed. None may have taken over "system" as its family.
    for (const QVector<StateTextRecord> &state : p.page.m_text)
        for (const StateTextRecord &r : state)
            EXPECT_EQ(r.fontFamily, QStringLiteral("NoSuchFamily"));
    EXPECT_EQ(item.family, QStringLiteral("NoSuchFamily"));
}

// Every control changed on state 1, language 1 of the stored switch.
TEST_P(ExteriorPage, EveryControlEditsTheCurrentRecordAndTheItem)
{
    Page p;
    RecordingItem item(KIND_SWITCH);
    ItemExterior stored = storedSwitch();
    p.page.init(&item, false, &stored);
    // The expected tables start as the stored ones and get only the edits below, so a change that
    // lands on another state or language fails the comparison as well.
    StateTextTable text = storedSwitch().text;
    StatePictureTable picture = storedSwitch().picture;

    p.get<QPlainTextEdit>("edit_text")->setPlainText(QStringLiteral("Run\nnow"));
    p.get<QSpinBox>("spin_Size")->setValue(33);
    QComboBox *fonts = p.get<QComboBox>("combo_Font");
    ASSERT_GT(fonts->count(), 0);
    // The stored family is not in the box, which therefore stands at -1 after init. Picking the
    // last entry is a change even on a system with a single font, so the page is told of it.
    fonts->setCurrentIndex(fonts->count() - 1);
    const QString family = fonts->itemText(fonts->count() - 1);
    p.click("btn_Italic"); // off
    p.click("btn_bold");
    p.click("btn_underline");
    p.get<QComboBox>("combo_Alignment")->setCurrentIndex(2);
    EXPECT_TRUE(answering<QColorDialog>([](QColorDialog *d) { d->setCurrentColor(QColor(10, 20, 30)); d->accept(); },
                                        [&] { p.click("btn_color"); }));
    // Bold, underline and alignment entry 2 add up to 1 + 8 + 32 = 41. The stored italic bit 2 is
    // gone because the click on the italic button switched it off.
    text[1][1] = textRecord("Run\nnow", "", 33, QColor(10, 20, 30), 1 + 8 + 2 * 16);
    // Set apart from the call above because textRecord takes a plain character string and the
    // family is a QString.
    text[1][1].fontFamily = family;

    // Has to come before the transparency and the back colour: the record holds a picture file,
    // and with a chosen picture file those two controls are disabled. Choosing no picture enables
    // them and makes the kind 3, while the path stays.
    p.click("btn_no");
    p.get<QSpinBox>("spin_Trans")->setValue(77);
    EXPECT_TRUE(answering<QColorDialog>([](QColorDialog *d) { d->setCurrentColor(QColor(200, 100, 50)); d->accept(); },
                                        [&] { p.click("btn_backcolor"); }));
    QTest::mouseClick(p.get<QCheckBox>("check_Flick"), Qt::LeftButton);
    QTest::mouseClick(p.get<QCheckBox>("checkBox_3D"), Qt::LeftButton);
    // Flicker 1 comes from the click on the check box; the stored value was 0.
    picture[1] = pictureRecord(3, "/pictures/on.png", 1, 77, QColor(200, 100, 50));

    expectTables(p.page, text, picture);
    // The stored switch had the 3D effect on, so one click turns it off.
    EXPECT_FALSE(p.page.m_b3D);
    EXPECT_EQ(item.text, QStringLiteral("Run\nnow"));
    EXPECT_EQ(item.size, 33);
    EXPECT_EQ(item.family, family);
    EXPECT_TRUE(item.bold && item.underline && !item.italic);
    EXPECT_EQ(item.alignment, 6);
    EXPECT_EQ(item.color, QColor(10, 20, 30));
    EXPECT_EQ(item.pictureKind, 3);
    EXPECT_EQ(item.transparency, 77);
    EXPECT_EQ(item.backColor, QColor(200, 100, 50));

    // A cancelled colour dialog changes nothing.
    EXPECT_TRUE(answering<QColorDialog>([](QColorDialog *d) { d->reject(); }, [&] { p.click("btn_color"); }));
    expectTables(p.page, text, picture);
}

TEST_P(ExteriorPage, AlignmentEntriesAndStyleBits)
{
    Page p;
    RecordingItem item(KIND_SWITCH);
    p.page.init(&item, true);
    QComboBox *align = p.get<QComboBox>("combo_Alignment");
    // Entry 0 comes last because a fresh record already stands on it: chosen first, it would not
    // change the combo and nothing would reach the item. The codes do not follow the entries,
    // since 0, 1 and 2 give 5, 4 and 6. The styles become 16, 32 and 0 with no other bit set.
    for (const auto &[index, code] : {std::pair{1, 4}, {2, 6}, {0, 5}}) {
        align->setCurrentIndex(index);
        EXPECT_EQ(item.alignment, code) << index;
        EXPECT_EQ(p.page.m_text.at(0).at(0).style, index * 16);
    }

    ItemExterior stored;
    // 18 is 16 + 2: alignment entry 1 and italic, without bold.
    stored.text = {{textRecord("x", "f", 10, Qt::black, 18), textRecord("y", "f", 10, Qt::black, 18)}};
    stored.picture = {StatePictureRecord()};
    stored.languageCount = 2;
    // A second init on the same page has to replace both the tables and what the controls show.
    p.page.init(&item, false, &stored);
    EXPECT_TRUE(p.get<QPushButton>("btn_Italic")->isChecked());
    EXPECT_FALSE(p.get<QPushButton>("btn_bold")->isChecked());
    EXPECT_EQ(align->currentIndex(), 1);
    EXPECT_EQ(item.alignment, 4);
}

TEST_P(ExteriorPage, StateCountFollowsTheOwner)
{
    Page p;
    p.page.slotStatusCountChanged(2);
    // Written straight into the table, so the text can only survive if growing to three states
    // keeps the records already there.
    p.page.m_text[1][0].text = QStringLiteral("kept");
    p.page.slotStatusCountChanged(3);
    ASSERT_EQ(p.page.m_text.size(), 3);
    ASSERT_EQ(p.page.m_picture.size(), 3);
    EXPECT_EQ(p.page.m_text.at(1).at(0).text, QStringLiteral("kept"));
    EXPECT_EQ(p.page.m_text.at(2).size(), 2);
    // The added state takes the same default picture as the one state of a fresh page.
    EXPECT_TRUE(samePicture(p.page.m_picture.at(2), pictureRecord(1, ":/btn/images/switch_ON.tvg", 0, 255, QColor(160, 160, 160))));
    // States count from 0, so three states end at 2.
    EXPECT_EQ(p.selector()->maximum(), 2);
    EXPECT_TRUE(p.selector()->isEnabled());
    p.selector()->setValue(2);
    // State 2 is the one shown when the count drops to 1, so the page has to move back to state 0
    // as well as cut its tables.
    p.page.slotStatusCountChanged(1);
    EXPECT_EQ(p.page.m_text.size(), 1);
    EXPECT_EQ(p.page.m_picture.size(), 1);
    EXPECT_FALSE(p.selector()->isEnabled());
    EXPECT_EQ(p.page.currentStatus(), 0);
}

TEST_P(ExteriorPage, BitLampGivesTheTwoStateDefault)
{
    Page p;
    RecordingItem item(KIND_SWITCH);
    p.page.init(&item, true);
    // Four states first, so that the default has to drop two of them and not just fill the tables.
    p.page.slotStatusCountChanged(4);
    p.page.slotBitLamp();
    ASSERT_EQ(p.page.m_text.size(), 2);
    for (int l = 0; l < 2; ++l) {
        // The captions are OFF and ON in every content language, not translated.
        EXPECT_EQ(p.page.m_text.at(0).at(l).text, QStringLiteral("OFF"));
        EXPECT_EQ(p.page.m_text.at(1).at(l).text, QStringLiteral("ON"));
    }
    EXPECT_EQ(p.page.m_picture.at(0).picturePath, QStringLiteral(":/btn/images/switch_OFF.tvg"));
    EXPECT_EQ(p.page.m_picture.at(1).picturePath, QStringLiteral(":/btn/images/switch_ON.tvg"));
    EXPECT_EQ(p.selector()->minimum(), 0);
    EXPECT_EQ(p.selector()->maximum(), 1);
    EXPECT_EQ(item.text, QStringLiteral("OFF"));
    EXPECT_EQ(p.get<QLineEdit>("edit_path")->text(), QStringLiteral("switch_OFF.tvg"));
    EXPECT_EQ(window->m_sPicturePath, QStringLiteral(":/btn/images/switch_OFF.tvg"));
}

// State 0 copies from state 1, every other state from state 0; the captions say so.
TEST_P(ExteriorPage, CopyButtonsCopyFromTheOtherState)
{
    Page p;
    RecordingItem item(KIND_SWITCH);
    p.page.init(&item, true);
    // Type 0 is one of those that enable the copy buttons; on a disabled button the clicks below
    // would do nothing.
    p.page.setOperateType(0);
    p.page.slotStatusCountChanged(4);
    // The records of states 0 and 1 differ in every field except the flicker of the text, which
    // has none, so a copy that misses a field or takes the wrong source is noticed.
    p.page.m_text[1][0] = textRecord("one", "f1", 11, Qt::red, 1);
    p.page.m_picture[1] = pictureRecord(0, "/p/one.png", 1, 10, Qt::red);
    p.page.m_text[0][0] = textRecord("zero", "f0", 12, Qt::blue, 2);
    p.page.m_picture[0] = pictureRecord(3, "/p/zero.png", 0, 20, Qt::blue);

    // State 3 stands for the states other than 0; with only two states, "from state 0" could not
    // be told from "from the previous one".
    p.selector()->setValue(3);
    EXPECT_EQ(p.get<QPushButton>("btn_copyText")->text(), text("从0状态复制文字", "Copy text from state 0"));
    EXPECT_EQ(p.get<QPushButton>("btn_copyPic")->text(), text("从0状态复制外形", "Copy pic from state 0"));
    p.click("btn_copyText");
    p.click("btn_copyPic");
    EXPECT_TRUE(sameText(p.page.m_text.at(3).at(0), p.page.m_text.at(0).at(0)));
    EXPECT_TRUE(samePicture(p.page.m_picture.at(3), p.page.m_picture.at(0)));
    // A copy has to reach the item at once, without another change of state.
    EXPECT_EQ(item.text, QStringLiteral("zero"));
    EXPECT_EQ(item.picturePath, QStringLiteral("/p/zero.png"));

    p.selector()->setValue(0);
    EXPECT_EQ(p.get<QPushButton>("btn_copyText")->text(), text("从1状态复制文字", "Copy text from state 1"));
    EXPECT_EQ(p.get<QPushButton>("btn_copyPic")->text(), text("从1状态复制外形", "Copy pic from state 1"));
    p.click("btn_copyText");
    p.click("btn_copyPic");
    // Compared with the values set above and not with state 1, so a copy in the wrong direction
    // fails too.
    EXPECT_TRUE(sameText(p.page.m_text.at(0).at(0), textRecord("one", "f1", 11, Qt::red, 1)));
    EXPECT_TRUE(samePicture(p.page.m_picture.at(0), pictureRecord(0, "/p/one.png", 1, 10, Qt::red)));
    // State 0 in language 1 still has the empty default text, because the text copy takes one
    // language at a time.
    EXPECT_TRUE(p.page.m_text.at(0).at(1).text.isEmpty()) << "only the current language";
}

TEST_P(ExteriorPage, OperationTypeGatesCopiesAndFlicker)
{
    Page p;
    // Types 0, 4 and 5 allow copying; 6, 1 and 2 do not. The order switches between both outcomes,
    // so the buttons have to be disabled again and not just enabled once.
    for (const auto &[type, copies] : {std::pair{6, false}, {0, true}, {1, false}, {4, true}, {5, true}, {2, false}}) {
        p.page.setOperateType(type);
        EXPECT_EQ(p.get<QPushButton>("btn_copyText")->isEnabled(), copies) << type;
        EXPECT_EQ(p.get<QPushButton>("btn_copyPic")->isEnabled(), copies) << type;
    }
    // Text flicker is offered for a single state and not for three. The type is still 2 from the
    // loop above.
    p.page.slotStatusCountChanged(3);
    EXPECT_FALSE(p.get<QCheckBox>("check_Flick")->isEnabled());
    p.page.slotStatusCountChanged(1);
    EXPECT_TRUE(p.get<QCheckBox>("check_Flick")->isEnabled());
}

// A picture file: a "tvg" file that also loads as a raster picture ends as a vector picture, a
// png as a raster picture, a file that loads as nothing changes nothing; "no picture" keeps the
// path and hands the colour controls over.
TEST_P(ExteriorPage, PictureChoices)
{
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("lamp.png"));
    const QString tvg = dir.filePath(QStringLiteral("lamp.tvg"));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    ASSERT_TRUE(image.save(png, "PNG"));
    // The format is named because the suffix tvg would not tell QImage to write PNG data.
    ASSERT_TRUE(image.save(tvg, "PNG"));
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    // Closed before the page reads the file, so that its bytes are on disk and not in a buffer.
    bad.close();

    Page p;
    RecordingItem item(KIND_SWITCH);
    p.page.init(&item, true);
    auto choose = [&](const QString &file) {
        // QFileDialog makes accept protected while QDialog has it public. The cast makes the call
        // legal, and since accept is virtual it still runs the file dialog's own version.
        EXPECT_TRUE(answering<QFileDialog>([&](QFileDialog *d) { d->selectFile(file); static_cast<QDialog *>(d)->accept(); },
                                           [&] { p.click("btn_picture"); }));
    };
    // The tvg file comes second, so it is the picture that the broken file must not replace below.
    for (const auto &[file, kind] : {std::pair{png, 0}, {tvg, 1}}) {
        choose(file);
        EXPECT_EQ(p.page.m_picture.at(0).pictureKind, kind) << file.toStdString();
        EXPECT_EQ(p.page.m_picture.at(0).picturePath, file);
        EXPECT_EQ(item.pictureKind, kind);
        EXPECT_EQ(window->m_sPicturePath, file);
        EXPECT_EQ(p.get<QLineEdit>("edit_path")->text(), QFileInfo(file).fileName());
        EXPECT_TRUE(p.get<QLineEdit>("edit_path")->isEnabled());
        // Transparency and back colour belong to "no picture"; with a picture file they are
        // locked, and the path edit is enabled instead.
        EXPECT_FALSE(p.get<QSpinBox>("spin_Trans")->isEnabled());
        EXPECT_FALSE(p.get<QPushButton>("btn_backcolor")->isEnabled());
    }
    choose(broken);
    EXPECT_EQ(p.page.m_picture.at(0).picturePath, tvg);

    p.click("btn_no");
    EXPECT_EQ(p.page.m_picture.at(0).pictureKind, 3);
    EXPECT_EQ(p.page.m_picture.at(0).picturePath, tvg);
    EXPECT_FALSE(p.get<QLineEdit>("edit_path")->isEnabled());
    for (const char *name : {"label_color", "btn_backcolor", "label_Trans", "spin_Trans"})
        EXPECT_TRUE(p.get<QWidget>(name)->isEnabled()) << name;
    // One change of the transparency has to give exactly one setPicture call, so the count is
    // taken after the click on "no picture".
    const int before = item.pictures;
    p.get<QSpinBox>("spin_Trans")->setValue(12);
    EXPECT_EQ(item.pictures, before + 1);
    EXPECT_EQ(item.transparency, 12);
}

// The library opens where the shown state's picture lies, not where another page's last pick was.
TEST_P(ExteriorPage, LibraryOpensOnTheShownStatesGallery)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The galleries are looked for below the working directory, so the test moves into a folder of
    // its own.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Read back after the change instead of using dir.path(), because the system may spell the
    // same folder differently, for example where a link is resolved.
    const QString here = QDir::currentPath();
    for (const char *category : {"/Extern/仪表", "/Extern/其他", "/ExternAdd/一般", "/ExternAdd/传感器"})
        ASSERT_TRUE(QDir().mkpath(here + QString::fromUtf8(category)));
    const QString sensor = here + QString::fromUtf8("/ExternAdd/传感器");
    // The last pick lies under the other root, Extern. A library that opened by it would fail the
    // check for ExternAdd below.
    window->m_strLastPicPath = here + QString::fromUtf8("/Extern/其他/o2.svg");

    Page p;
    RecordingItem item(KIND_SWITCH);
    ItemExterior stored;
    stored.text = {{StateTextRecord(), StateTextRecord()}};
    stored.picture = {pictureRecord(1, "", 0, 255, QColor(160, 160, 160))};
    // Only the folder of this path exists; the picture itself is never created, as the test cares
    // only where the library opens.
    stored.picture[0].picturePath = sensor + QStringLiteral("/s1.svg");
    stored.languageCount = 2;
    p.page.init(&item, false, &stored);
    QString opened;
    EXPECT_TRUE(answering<ImageLibraryDialog>(
        [&](ImageLibraryDialog *d) {
            // Taken while the dialog is open, and copied, because the dialog may be gone once the
            // click returns.
            opened = d->m_strCurrentDir;
            d->reject();
        },
        [&] { p.click("btn_lib"); }));
    // The library finds a category by its shown name, which is the folder's only in Chinese.
    EXPECT_TRUE(opened.startsWith(here + QStringLiteral("/ExternAdd/"))) << qPrintable(opened);
    if (!english()) {
        EXPECT_EQ(opened, sensor);
    }
    EXPECT_EQ(p.page.m_picture.at(0).picturePath, sensor + QStringLiteral("/s1.svg")) << "a cancelled pick keeps it";
    // The working directory is shared by the whole process, and it has to leave the temporary
    // folder before that folder is removed at the end of the test.
    QDir::setCurrent(before);
}

TEST_P(ExteriorPage, SwitchStoredForFewerLanguagesGetsDefaultsAndLanguageZero)
{
    setLanguages({"中文", "English", "Deutsch"});
    Page p;
    RecordingItem item(KIND_SWITCH);
    ItemExterior stored = storedSwitch();
    p.page.init(&item, false, &stored);
    // init writes the reset back into the caller's record: it came in as 1, but the switch was
    // stored for two languages and the project has three.
    EXPECT_EQ(stored.currentLanguage, 0);
    EXPECT_EQ(p.page.currentLanguage(), 0);
    EXPECT_EQ(p.page.languageCount(), 3);
    for (const QVector<StateTextRecord> &state : p.page.m_text) {
        ASSERT_EQ(state.size(), 3);
        EXPECT_EQ(state.at(2).fontFamily, QString::fromUtf8("微软雅黑"));
        EXPECT_TRUE(state.at(2).text.isEmpty());
    }
    // Only the missing third record is added; the two stored languages keep their texts.
    EXPECT_EQ(p.page.m_text.at(0).at(1).text, QStringLiteral("Off"));
}

// The working copy of a switch or a multi-function button stored for another number of
// languages is turned to language 0 too, so its preview shows what the page shows; one stored
// for the project's languages keeps its language.
TEST_P(ExteriorPage, ItemStoredForOtherLanguagesIsTurnedToLanguageZero)
{
    setLanguages({"中文", "English", "Deutsch"});
    for (const int count : {2, 3}) {
        // Real items here and not RecordingItem, because the current language is a member of the
        // concrete classes, under a different name in each.
        SwitchItem sw;
        sw.m_nCurLanguage = 1;
        sw.m_nLanguageCount = count;
        MfBtnItem button;
        button.m_nCurLan = 1;
        button.m_nLanNum = count;
        // Both pointers are cast to the base because a braced list in a range loop needs one
        // element type.
        for (QItemGroup *item : {static_cast<QItemGroup *>(&sw), static_cast<QItemGroup *>(&button)}) {
            Page p;
            ItemExterior stored = storedSwitch();
            // Only the count is changed; storedSwitch still brings two texts per state. With 3 it
            // matches the project and language 1 stays, with 2 it does not and the page goes to 0.
            stored.languageCount = count;
            p.page.init(item, false, &stored);
            EXPECT_EQ(p.page.currentLanguage(), count == 3 ? 1 : 0) << count;
        }
        EXPECT_EQ(sw.m_nCurLanguage, count == 3 ? 1 : 0) << count;
        EXPECT_EQ(button.m_nCurLan, count == 3 ? 1 : 0) << count;
    }
}

TEST_P(ExteriorPage, MultiButtonAndScheduleItems)
{
    Page p;
    RecordingItem fresh(KIND_MULTI_BUTTON);
    p.page.init(&fresh, true);
    // Even with nothing stored, the item has to be given the default font, so that it agrees with
    // what the page shows.
    EXPECT_EQ(fresh.family, QString::fromUtf8("微软雅黑"));
    EXPECT_EQ(fresh.size, 16);

    Page q;
    RecordingItem button(KIND_MULTI_BUTTON);
    ItemExterior stored = storedSwitch();
    // State 0 with the stored language 1 selects "Off" and the picture of kind 3.
    stored.currentState = 0;
    q.page.init(&button, false, &stored);
    EXPECT_TRUE(q.page.m_b3D);
    EXPECT_EQ(button.text, QStringLiteral("Off"));
    EXPECT_EQ(button.pictureKind, 3);
    expectTables(q.page, storedSwitch().text, storedSwitch().picture);

    Page r;
    RecordingItem schedule(KIND_SCHEDULER);
    ItemExterior tables = storedSwitch();
    r.page.init(&schedule, false, &tables);
    // A schedule item's tables are taken over unchanged although none of them is handed to the
    // item.
    expectTables(r.page, storedSwitch().text, storedSwitch().picture);
    EXPECT_FALSE(r.page.m_b3D) << "a schedule item has no 3D effect";
    EXPECT_EQ(schedule.pictures, 0) << "nothing is shown";
}

// A panel model that the catalogue lacks gives a word lamp no states: the tables empty, and
// every edit afterwards finds no record to change and leaves the item alone.
TEST_P(ExteriorPage, NoStatesFromAnUnknownModelLeaveEveryEditHarmless)
{
    // Set before the lamp page is built and asked for its states.
    window->m_pSysParameter->model.modelName = QStringLiteral("NoSuchModel");
    Monitorwidget lamp;
    Page p;
    RecordingItem item(KIND_SWITCH);
    p.page.init(&item, true);
    // Connected after init, so the page starts with its default state and loses it only through
    // the lamp's signal.
    QObject::connect(&lamp, &Monitorwidget::StatusCountChanged, &p.page, &ExteriorWidget::slotStatusCountChanged);
    lamp.findChild<QGroupBox *>(QStringLiteral("groupBox"))->setChecked(true);
    // setChecked does not send clicked, so the slot is called by hand here, and the signal is sent
    // by hand for the word group below.
    lamp.on_groupBox_clicked(true);
    QGroupBox *word = lamp.findChild<QGroupBox *>(QStringLiteral("group_word"));
    word->setChecked(true);
    emit word->clicked(true);
    ASSERT_TRUE(p.page.m_text.isEmpty());
    ASSERT_TRUE(p.page.m_picture.isEmpty());
    EXPECT_EQ(p.page.currentStatus(), 0);
    // Only a single state locks the selector; with none it stays as the count left it.
    EXPECT_TRUE(p.get<QSpinBox>("spin_StatusIndex")->isEnabled());

    // Taken once the states are gone, so the comparison at the end counts only calls caused by the
    // edits.
    const int pictures = item.pictures;
    // Enables the copy buttons, so that the clicks on them further down reach the page.
    p.page.setOperateType(0);
    p.get<QPlainTextEdit>("edit_text")->setPlainText(QStringLiteral("typed"));
    p.get<QSpinBox>("spin_Size")->setValue(40);
    p.get<QComboBox>("combo_Alignment")->setCurrentIndex(2);
    p.click("btn_bold");
    // The colours are set directly because the buttons would open a modal dialog.
    p.page.setTextColor(Qt::red);
    p.page.setBackColor(Qt::red);
    p.click("btn_no");
    p.get<QSpinBox>("spin_Trans")->setValue(5);
    QTest::mouseClick(p.get<QCheckBox>("check_Flick"), Qt::LeftButton);
    p.click("btn_copyText");
    p.click("btn_copyPic");
    p.get<QComboBox>("lanCombox")->setCurrentIndex(1);
    p.page.pictureChanged();
    EXPECT_TRUE(p.page.m_text.isEmpty());
    EXPECT_TRUE(p.page.m_picture.isEmpty());
    EXPECT_EQ(item.pictures, pictures);

    // States offered again take defaults.
    p.page.slotStatusCountChanged(2);
    EXPECT_EQ(p.page.m_text.size(), 2);
    EXPECT_EQ(p.page.m_text.at(1).size(), 2);
}

// Both runs use the same content languages, which come from setLanguages; what differs is the
// interface language that text() and english() answer for.
INSTANTIATE_TEST_SUITE_P(Languages, ExteriorPage, ::testing::Values(0, 1));
