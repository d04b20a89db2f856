// The item walk of one scene, on the GUI thread: every indexed item is shown in each look the
// panel needs and rendered once per look; the per-item tables record where its pictures lie
// among the scene's raw pictures.

#include "compilethrd.h"

#include <QVector>

#include <algorithm>

#include "chartitem.h"
#include "compiledpictures.h"
#include "compilehost.h"
#include "compilestate.h"
#include "gifdisplayitem.h"
#include "hisdataitem.h"
#include "imageitem.h"
#include "itemkind.h"
#include "language.h"
#include "qitemgroup.h"
#include "scenelimit.h"
#include "statictextitem.h"
#include "mfbtnitem.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

// One request of an item's picture routine, in order: show a look, show a picture state, or
// render the current appearance (with the item's margin when asked).
struct PictureStep {
    enum Kind { Look, Picture, Render, RenderWithMargin } kind;
    int state = 0;
    int language = 0;
};

using Steps = QVector<PictureStep>;

PictureStep look(int state, int language) { return {PictureStep::Look, state, language}; }
PictureStep picture(int state, int language) { return {PictureStep::Picture, state, language}; }
PictureStep render() { return {PictureStep::Render, 0, 0}; }
PictureStep renderWithMargin() { return {PictureStep::RenderWithMargin, 0, 0}; }

struct Languages {
    int count = 1;   // the project's language count
    int current = 0; // the project's current language
};

bool flickers(const SwitchItem &item, int state)
{
    return state < item.m_pictures.size() && item.m_pictures.at(state).bFlicker != 0;
}

// A switch shows each state the panel may show in every language, the state with its text
// and, where the state's text flickers, the same state once more without it. A bit, screen or
// lamp switch monitored by a bit has states 1 and 0 in that order; the others that show one
// state show state 0; multi-state switches and lamps monitored by a word show each of their
// states without flicker frames.
void switchPlan(Steps &s, SwitchItem &item, const Languages &lang)
{
    item.fitLanguages(1, lang.count);
    const int type = item.m_nSwitchType;
    const bool byBit = item.m_monitor.nKind == 1;
    const bool known = type >= SwitchItem::BitSwitch && type <= SwitchItem::MultiStateSwitch;
    const bool lampLike = type == SwitchItem::IndicatorLamp || !known;
    for (int l = 0; l < lang.count; ++l) {
        if (byBit && (type == SwitchItem::BitSwitch || type == SwitchItem::ScreenSwitch || lampLike)) {
            s << look(1, l) << render();
            if (flickers(item, 1) && (type != SwitchItem::BitSwitch || item.m_pictures.size() >= 2))
                s << picture(1, l) << render();
            s << look(0, l) << render();
            if (flickers(item, 0))
                s << picture(0, l) << render();
        } else if (type == SwitchItem::MultiStateSwitch || lampLike) {
            const int states = item.stateCount();
            for (int st = 0; st < states; ++st)
                s << look(st, l) << render();
        } else {
            s << look(0, l) << render();
            if (flickers(item, 0))
                s << picture(0, l) << render();
        }
    }
    s << look(item.getCurState(), 0);
}

// The requests of an item by its kind. Items whose look is fitted to the project's languages
// get their language count first.
Steps picturePlan(QItemGroup *item, int kind, const Languages &lang, bool dataHL)
{
    Steps s;
    const int cur = item->getCurState();
    switch (kind) {
    case KIND_NUMERIC:
        s << picture(0, 0) << render();
        if (dataHL)
            s << picture(1, 0) << render() << picture(2, 0) << render();
        s << look(cur, 0);
        break;
    case KIND_ASCII:
    case KIND_DATETIME:
        s << picture(0, 0) << render() << look(cur, 0);
        break;
    case KIND_DATA_GROUP:
    case KIND_XY_TREND:
    case KIND_HIS_TREND:
    case KIND_TREND:
        s << picture(0, 0) << render() << picture(1, 0);
        break;
    case KIND_ALARM: {
        // The alarm table goes back to the language it showed: the language switch also sets
        // the language its record carries and its project file keeps.
        const int shown = item->getCurLanguage();
        for (int l = 0; l < lang.count; ++l)
            s << look(0, l) << renderWithMargin();
        s << look(0, shown >= 0 && shown < lang.count ? shown : lang.current);
        break;
    }
    case KIND_HIS_ALARM:
        for (int l = 0; l < lang.count; ++l)
            s << look(0, l) << renderWithMargin();
        s << look(0, lang.current);
        break;
    case KIND_ALARM_BAR:
        s << picture(0, 0) << render() << look(0, 0);
        break;
    case KIND_PICTURE:
        // One picture per state (one for a static picture), then back to state 0.
        if (auto *image = dynamic_cast<ImageItem *>(item)) {
            const int pictures = image->pictureCount();
            for (int st = 0; st < pictures; ++st)
                s << look(st, 0) << render();
            s << look(0, 0);
            break;
        }
        s << render();
        break;
    case KIND_FLOW_BLOCK:
        for (int st = 0; st < 3; ++st)
            s << picture(st, 0) << render();
        s << picture(0, 0);
        break;
    case KIND_STATIC_TEXT:
        // One record per language, new ones with the compile's defaults.
        if (auto *text = dynamic_cast<StaticTextItem *>(item))
            text->fitLanguages(1, lang.count);
        for (int l = 0; l < lang.count; ++l)
            s << look(0, l) << render();
        s << look(cur, lang.current);
        break;
    case KIND_HIS_DATA:
        for (int l = 0; l < lang.count; ++l)
            s << look(0, l) << renderWithMargin();
        s << look(0, lang.current);
        break;
    case KIND_MESSAGE:
        s << picture(cur, item->getCurLanguage()) << render() << look(cur, lang.current);
        break;
    case KIND_MULTI_BUTTON:
        // A text per language, new ones with the compile's defaults.
        if (auto *button = dynamic_cast<MfBtnItem *>(item))
            button->fitLanguages(1, lang.count);
        for (int l = 0; l < lang.count; ++l)
            s << look(0, l) << render() << picture(0, l) << render();
        s << look(cur, lang.current);
        break;
    case KIND_DROPDOWN:
        s << render() << look(0, 0);
        break;
    case KIND_CHART:
        // The empty and the full bar, then the half bar again; the dial without its pointer;
        // a ring with its line's margin around it.
        if (auto *chart = dynamic_cast<ChartItem *>(item)) {
            if (chart->m_nChartType == ChartItem::BarGraph)
                s << picture(0, 0) << render() << picture(1, 0) << render() << look(0, 0);
            else if (chart->m_nChartType == ChartItem::Ring)
                s << picture(0, 0) << renderWithMargin() << picture(1, 0);
            else
                s << picture(0, 0) << render() << picture(1, 0);
            break;
        }
        s << render();
        break;
    case KIND_MOVE_TRACK:
    case KIND_QR_CODE:
        s << look(0, 0) << render();
        break;
    case KIND_GIF:
        // One picture per frame the panel gets, then back to the first frame.
        if (auto *gif = dynamic_cast<QStaticPictureItem *>(item)) {
            const int frames = gif->checkGifFrames();
            for (int f = 0; f < frames; ++f)
                s << look(f, 0) << render();
            s << look(0, 0);
            break;
        }
        s << render();
        break;
    case KIND_SWITCH:
        if (auto *sw = dynamic_cast<SwitchItem *>(item)) {
            switchPlan(s, *sw, lang);
            break;
        }
        s << render();
        break;
    default:
        // Charts, picture displays and GIF pictures walk states and frames of their
        // own family; until a family says how, its item is pictured in the look it shows.
        s << render();
        break;
    }
    return s;
}

bool fitsLanguages(int kind)
{
    return kind == KIND_SWITCH || kind == KIND_MESSAGE || kind == KIND_MULTI_BUTTON;
}

} // namespace

void CompileThrd::renderScreenItems(int screenIndex)
{
    CompileTables &t = tables;
    const int cleared = std::clamp(m_modelParam.maxControl, 0, CompileTables::kItemSlots);
    std::fill(t.context.m_nItemPicOffset.begin(), t.context.m_nItemPicOffset.begin() + cleared, 0);
    std::fill(t.context.m_nItemPicSize.begin(), t.context.m_nItemPicSize.begin() + cleared, 0);
    t.m_nScreenPicCount = 0;
    t.m_nScreenItemCount = 0;
    t.m_nScreenPicBytes = 0;
    const QVector<TvnDrawScene *> &scenes = projectScenes();
    if (screenIndex < 0 || screenIndex >= scenes.size() || screenIndex >= ProjectFile::kMaxScenes)
        return;
    TvnDrawScene *scene = scenes.at(screenIndex);
    if (!scene)
        return;

    Languages lang;
    if (SysParameter *sys = sysParam()) {
        lang.count = sys->model.languageCount;
        lang.current = sys->model.currentLanguage;
    }
    quint32 total = 0;
    int index = 0;
    const QList<QGraphicsItem *> order = scene->compiledItems();
    for (QGraphicsItem *graphics : order) {
        // The tables have no slot beyond the last one; the scene's record count refuses the
        // scene with its own message.
        if (index >= CompileTables::kItemSlots)
            break;
        auto *item = static_cast<QItemGroup *>(graphics);
        const int kind = item->getItemKind();
        if (fitsLanguages(kind))
            item->setLanguageCount(lang.count);
        // The history data display is fitted here and by its language switch, never by a paste.
        if (auto *table = kind == KIND_HIS_DATA ? dynamic_cast<QHistoryDataShowAttr *>(item) : nullptr)
            table->fitLanguages(lang.count);
        // A GIF that cannot be read fails the compile; its item keeps its index, without pictures.
        if (auto *gif = kind == KIND_GIF ? dynamic_cast<QStaticPictureItem *>(item) : nullptr;
            gif && gif->checkGifFrames() < 0) {
            emit message(pickText(QStringLiteral("编译错误：第") + scene->m_sNumber + QStringLiteral("页面"),
                                  QStringLiteral("Compile error: NO") + scene->m_sNumber + QStringLiteral("Page"))
                             + QStringLiteral(": [") + scene->m_sName + QStringLiteral("]") + gif->getItemName()
                             + QStringLiteral(": ")
                             + pickText("图片不存在或格式错误，请重新选择GIF图片！",
                                        "image does not exist or format error, please reselect GIF image!"),
                         MSG_ERROR);
            if (g_compileState)
                g_compileState->setCompileOk(false);
            ++index;
            continue;
        }
        const Steps steps = picturePlan(item, kind, lang, m_modelParam.bDataHL);
        quint32 itemBytes = 0;
        quint32 pictures = 0;
        for (const PictureStep &step : steps) {
            switch (step.kind) {
            case PictureStep::Look:
                emit ItemChangeAll(item, step.state, step.language);
                break;
            case PictureStep::Picture:
                emit ItemChangePic(item, step.state, step.language);
                break;
            case PictureStep::Render:
            case PictureStep::RenderWithMargin:
                ++pictures;
                // Pictures beyond what the panel holds are counted, not stored: the compile
                // fails on the count once the scene has been walked.
                if (t.m_nScreenPicCount + pictures <= quint32(CompileTables::kPicturesPerScene)) {
                    const bool margin = step.kind == PictureStep::RenderWithMargin;
                    // The record holds the size of the picture the render writes: the same
                    // rectangle, taken in the look the item now shows.
                    itemBytes += quint32(CompiledPictures::rawSize(CompiledPictures::itemPictureRect(item, margin)));
                    emit RenderItem(item, screenIndex, index, margin);
                }
                break;
            }
        }
        quint32 offset = 0;
        for (int j = 0; j < index; ++j)
            offset += t.context.m_nItemPicSize[j];
        t.context.m_nItemPicOffset[index] = offset;
        t.context.m_nItemPicSize[index] = itemBytes;
        total += itemBytes;
        t.m_nScreenPicCount += pictures;
        ++index;
    }
    t.m_nScreenItemCount = quint32(index);
    t.m_nScreenPicBytes = total;
    t.m_nScreenPicBytesOf[screenIndex] = total;
}
