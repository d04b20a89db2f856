/*
 * Lets the user choose a built-in function and, for some functions, an entry of its type list. The
 * function box carries the codes as item data, and a change of function refills or disables the
 * type box. init() therefore sets the function before the type; save() reads both boxes back into
 * m_info.
 */
#include "functionwdiget.h"

#include "language.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_functionwdiget.h"

#include <iterator>

namespace {

// The code of each entry of the function list, in list order (code 6 is not offered).
const int kFunctionCodes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// The types of this function are the project's language names instead of a fixed table, so its
// typeIndex is a language index.
const int kLanguageFunction = 13;

struct TypeText
{
    const char *chinese, *english;
};

// save() stores the position in these tables as typeIndex, so entries have to keep their places:
// with code 12, index 2 means the alarm sound switch. Reordering would give stored switches
// another action.
const TypeText kHistoryTypes[] = {
    {"清除全部历史数据", "Clear all historical data"}, {"历史数据上移", "Historical data shift"},
    {"历史数据下移", "Historical data down"},          {"历史数据上翻页", "Historical data On the page"},
    {"历史数据下翻页", "Historical data Down the page"}, {"历史数据导出", "Historical data export"},
    {"SD卡历史数据导出", "SD Card History Data export"},
};
const TypeText kRecipeTypes[] = {
    {"当前配方写入PLC", "The current recipe is written to PLC"}, {"从PLC读当前配方", "Read the current recipe from PLC"},
    {"前一个配方", "The previous recipe"},   {"后一个配方", "The latter recipe"},
    {"当前配方保存", "Current recipe save"}, {"配方读取及保存", "Recipe read and save"},
    {"重载配方", "Overloaded Recipe"},       {"当前配方删除", "Delete current recipe"},
    {"配方导出", "The recipe export"},       {"配方导入", "The recipe import"},
    {"配方添加", "Add recipe"},              {"SD卡配方导出", "SD Card recipe export"},
    {"SD卡配方导入", "SD Card recipe import"},
};
const TypeText kAlarmTypes[] = {
    {"确认报警", "Confirm alarm"},
    {"清除报警", "Clear alarm"},
    {"报警声音开关", "Alarm sound switch"},
    {"清除历史报警数据", "Clear historical alarm data"},
    {"报警控件报警上移", "Alarm control alarms move up"},
    {"报警控件报警下移", "Alarm control alarms down"},
    {"报警控件报警上翻页", "Alarm control up page"},
    {"报警控件报警下翻页", "Alarm control down page"},
    {"历史报警控件报警上移", "Historical alarm control alarm move up"},
    {"历史报警控件报警下移", "Historical alarm control alarm down"},
    {"历史报警控件报警上翻页", "Historical alarm control alarm uppage"},
    {"历史报警控件报警下翻页", "Historical alarm control alarm down page"},
    {"历史报警导出", "Historical alarm export"},
    {"SD卡历史报警导出", "SD Card Historical alarm export"},
};
const TypeText kDownloadTypes[] = {{"USB下载", "USB download"}, {"U盘下载", "U disk download"}};

template <size_t N> QStringList textsOf(const TypeText (&list)[N])
{
    QStringList texts;
    for (const TypeText &t : list)
        texts << pickText(t.chinese, t.english);
    return texts;
}

} // namespace

FunctionWdiget::FunctionWdiget(QWidget *parent) : QWidget(parent), ui(new Ui_FunctionWdiget)
{
    ui->setupUi(this);
    // From entry 6 on, position and code differ: entry 6 carries code 7. The code is therefore
    // read from the item data, not from the index.
    for (int i = 0; i < ui->combo_Funciton->count() && i < int(std::size(kFunctionCodes)); ++i)
        ui->combo_Funciton->setItemData(i, kFunctionCodes[i]);
    ui->label_2->setEnabled(false);
    ui->combo_Type->setEnabled(false);
}

FunctionWdiget::~FunctionWdiget()
{
    delete ui;
}

void FunctionWdiget::on_combo_Funciton_currentIndexChanged(int index)
{
    // No selection gives code -1, which reaches the last branch and disables the type box.
    const int code = index >= 0 ? ui->combo_Funciton->itemData(index).toInt() : -1;
    QStringList types;
    if (code == 10) {
        types = textsOf(kHistoryTypes);
    } else if (code == 11) {
        types = textsOf(kRecipeTypes);
    } else if (code == 12) {
        types = textsOf(kAlarmTypes);
    } else if (code == 16) {
        types = textsOf(kDownloadTypes);
    } else if (code == kLanguageFunction) {
        if (const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr)
            types = QStringList(sys->model.languageNames.begin(), sys->model.languageNames.end());
    } else {
        ui->label_2->setEnabled(false);
        ui->combo_Type->setEnabled(false);
        return;
    }
    ui->label_2->setEnabled(true);
    ui->combo_Type->setEnabled(true);
    // Adding to an emptied box selects its first entry, so a caller that wants another type sets
    // it afterwards.
    ui->combo_Type->clear();
    ui->combo_Type->addItems(types);
}

void FunctionWdiget::init(const FunctionSwitchInfo &info)
{
    // findData() returns -1 for a code the list lacks, such as 6 or -1, and the box then shows no
    // function.
    ui->combo_Funciton->setCurrentIndex(ui->combo_Funciton->findData(info.functionCode));
    int type = info.typeIndex;
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const int languages = sys ? sys->model.languageCount : 0;
    // A language index beyond the project's count falls back to 0: index 4 with 3 languages
    // becomes 0. For other functions an index outside the list selects nothing.
    if (info.functionCode == kLanguageFunction && type >= languages)
        type = 0;
    ui->combo_Type->setCurrentIndex(type >= 0 && type < ui->combo_Type->count() ? type : -1);
}

bool FunctionWdiget::save()
{
    const int entry = ui->combo_Funciton->currentIndex();
    m_info.functionCode = entry >= 0 ? ui->combo_Funciton->itemData(entry).toInt() : -1;
    m_info.typeIndex = ui->combo_Type->currentIndex();
    m_info.text.clear();
    return true;
}
