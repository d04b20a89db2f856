#ifndef RECIPEVALUES_H
#define RECIPEVALUES_H

#include <QString>
#include <QValidator>

// The sizes and numbers of a recipe group. The panel keeps every recipe of the group in one
// value area of 102400 16-bit words, so the limits count words: a 32-bit item takes two.
namespace RecipeLimits {
constexpr int kAreaWords = 102400;
constexpr int kMaxCount = 200;
constexpr int kMaxLength32 = 2048; // items per recipe for the 32-bit types
constexpr int kDataTypes = 5;

// 1 for the 16-bit types (indices 0 and 2), 2 for the 32-bit ones (1, 3 and 4).
int wordsPerItem(int dataType);
// The area's share of one side when the other side is `other`: the most items a recipe may
// have beside `other` recipes of the type, or the most recipes of `other` items the area holds.
// As a count it may be over 200: the count's own change brings its maximum back to 200.
int areaShare(int other, int dataType);
// The most items one recipe may have when the group holds `count` recipes of the type, as the
// address range and an imported group count it: the area's share, and 2048 at most for the
// 32-bit types.
int lengthMaximum(int count, int dataType);
} // namespace RecipeLimits

// Whether a text is a value of the data type: a plain decimal number inside the type's range,
// "0" or a sign and a first digit 1 to 9 (no leading zeros, no plus, no blanks); the float type
// also takes one point with digits after it. OK accepts what it takes; the value editor takes
// it with at most four digits after a float's point.
bool isRecipeValue(int dataType, const QString &text);

// The value editor's validator: a value is Acceptable, a text that typing can still turn into
// one (empty, a lone minus, a float ending in its point) Intermediate, anything else Invalid.
class RecipeValueValidator : public QValidator
{
public:
    RecipeValueValidator(int dataType, QObject *parent);
    State validate(QString &input, int &pos) const override;
    int dataType() const { return m_dataType; }

private:
    int m_dataType;
};

#endif
