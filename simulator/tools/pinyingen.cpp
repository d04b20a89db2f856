// Build-time tool: the panel's pinyin dictionary from the Unihan readings of
// Unihan_Readings.txt.bz2 of the Unicode data: the usual reading (kMandarin), the readings of the
// general standard character table (kTGHZ2013) and those met in running text (kHanyuPinlu), so
// that a character is found under the other common readings it has too: a holds "啊阿呵吖嗄腌锕",
// and fo, which is no character's usual reading, holds 佛. Every GB2312 Chinese character is
// filed under each of its readings, tones dropped (u with diaeresis as v, or u before e); each
// syllable of the panel's fixed syllable table lists its characters in GB2312 order, the common
// first level before the second, at most 109 of them.
//
// Usage: tvn_pinyingen <Unihan_Readings.txt.bz2> <out.cpp>
#include <bzlib.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t MAX_CANDIDATES = 109;

// The syllables in table order, grouped by their initial letter.
const char *const SYLLABLES =
    "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can "
    "cang cao ce ceng cha chai chan chang chao che chen cheng chi chong chou chu chuai chuan chuang "
    "chui chun chuo ci cong cou cu cuan cui cun cuo da dai dan dang dao de deng di dian diao die "
    "ding diu dong dou du duan dui dun duo e en er fa fan fang fei fen feng fo fou fu ga gai gan "
    "gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo ha hai han hang hao he "
    "hei hen heng hong hou hu hua huai huan huang hui hun huo i ji jia jian jiang jiao jie jin jing "
    "jiong jiu ju juan jue jun ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui "
    "kun kuo la lai lan lang lao le lei leng li lian liang liao lie lin ling liu long lou lu luan "
    "lue lun luo lv ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu na "
    "nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nu nuan nue nuo nv "
    "o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang "
    "qiao qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru ruan rui "
    "run ruo sa sai san sang sao se sen seng sha shai shan shang shao she shen sheng shi shou shu "
    "shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo ta tai tan tang tao te "
    "teng ti tian tiao tie ting tong tou tu tuan tui tun tuo u v wa wai wan wang wei wen weng wo wu "
    "xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin ying "
    "yo yong you yu yuan yue yun za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe "
    "zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui "
    "zun zuo";

bool readBz2(const char *path, std::string *text)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    int error = 0;
    BZFILE *bz = BZ2_bzReadOpen(&error, f, 0, 0, nullptr, 0);
    char buffer[65536];
    while (error == BZ_OK) {
        const int n = BZ2_bzRead(&error, bz, buffer, sizeof buffer);
        if (n > 0)
            text->append(buffer, size_t(n));
    }
    const bool ok = error == BZ_STREAM_END;
    BZ2_bzReadClose(&error, bz);
    std::fclose(f);
    return ok;
}

// A reading such as "lüè" as its letters: tone marks dropped, u with diaeresis as v, or u before e.
std::string plain(const std::string &reading)
{
    static const std::pair<const char *, char> marks[] = {
        {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'},
        {"è", 'e'}, {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"ō", 'o'}, {"ó", 'o'},
        {"ǒ", 'o'}, {"ò", 'o'}, {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'}, {"ü", 'v'},
        {"ǖ", 'v'}, {"ǘ", 'v'}, {"ǚ", 'v'}, {"ǜ", 'v'}, {"ń", 'n'}, {"ň", 'n'}, {"ǹ", 'n'},
        {"ḿ", 'm'}};
    std::string out;
    for (size_t i = 0; i < reading.size();) {
        bool matched = false;
        for (const auto &m : marks) {
            const size_t len = std::strlen(m.first);
            if (reading.compare(i, len, m.first) == 0) {
                out += m.second;
                i += len;
                matched = true;
                break;
            }
        }
        if (!matched)
            out += reading[i++];
    }
    for (size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == 'v' && out[i + 1] == 'e')
            out[i] = 'u';
    return out;
}

// The character's GB2312 bytes when it is one of the Chinese characters there; 0 otherwise.
unsigned gbCode(iconv_t cd, unsigned codePoint)
{
    char in[4] = {char(codePoint & 0xFF), char((codePoint >> 8) & 0xFF),
                  char((codePoint >> 16) & 0xFF), 0};
    char out[8];
    char *ip = in, *op = out;
    size_t il = 4, ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || op - out != 2)
        return 0;
    const unsigned hi = uint8_t(out[0]), lo = uint8_t(out[1]);
    return hi >= 0xB0 && hi <= 0xF7 && lo >= 0xA1 ? (hi << 8) | lo : 0;
}

enum class ReadingForm { None, Plain, Located, Counted };

// kMandarin holds plain readings ("zhōng"), kTGHZ2013 readings after their place in the table
// ("482.140:zhōng"), kHanyuPinlu readings with their count in the corpus ("zhōng(1234)").
ReadingForm formOf(const std::string &field)
{
    if (field == "kMandarin")
        return ReadingForm::Plain;
    if (field == "kTGHZ2013")
        return ReadingForm::Located;
    if (field == "kHanyuPinlu")
        return ReadingForm::Counted;
    return ReadingForm::None;
}

std::string readingOf(ReadingForm form, const std::string &entry)
{
    switch (form) {
    case ReadingForm::Located: {
        const size_t colon = entry.find(':');
        return colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    }
    case ReadingForm::Counted: return entry.substr(0, entry.find('('));
    default: return entry;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Unihan_Readings.txt.bz2> <out.cpp>\n", argv[0]);
        return 2;
    }
    std::string text;
    if (!readBz2(argv[1], &text)) {
        std::fprintf(stderr, "%s: cannot read the readings\n", argv[1]);
        return 1;
    }
    iconv_t cd = iconv_open("GB2312", "UTF-32LE");
    if (cd == iconv_t(-1)) {
        std::fprintf(stderr, "no GB2312 conversion\n");
        return 1;
    }
    std::map<std::string, std::set<unsigned>> bySyllable;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 2, "U+") != 0)
            continue;
        const size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos)
            continue;
        const std::string field = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const ReadingForm form = formOf(field);
        if (form == ReadingForm::None)
            continue;
        const unsigned cp = unsigned(std::stoul(line.substr(2, tab1 - 2), nullptr, 16));
        const unsigned gb = gbCode(cd, cp);
        if (!gb)
            continue;
        std::istringstream readings(line.substr(tab2 + 1));
        std::string r;
        while (readings >> r) {
            const std::string reading = readingOf(form, r);
            if (!reading.empty())
                bySyllable[plain(reading)].insert(gb);
        }
    }
    iconv_close(cd);

    FILE *out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    std::fprintf(out, "// Generated by tvn_pinyingen from the Unihan readings; do not edit.\n"
                      "#include \"pinyin.h\"\n\nconst PinyinRecord PinyinDictionary[] = {\n");
    std::istringstream syllables(SYLLABLES);
    std::string s;
    int count = 0;
    while (syllables >> s) {
        std::string candidates;
        const bool empty = s == "i" || s == "u" || s == "v";
        if (!empty) {
            size_t n = 0;
            for (unsigned gb : bySyllable[s]) {
                if (n++ == MAX_CANDIDATES)
                    break;
                char hex[16];
                std::snprintf(hex, sizeof hex, "\\x%02X\\x%02X", gb >> 8, gb & 0xFF);
                candidates += hex;
            }
        }
        std::fprintf(out, "    {'%c', \"%s\", \"%s\"},\n", s[0], empty ? "" : s.c_str() + 1,
                     candidates.c_str());
        ++count;
    }
    std::fprintf(out, "};\nconst int PinyinDictionary_Count = %d;\n", count);
    std::fclose(out);
    return count == 399 ? 0 : 1;
}
