/*
 * Checks and reads the typed text in two steps that both strip prefix and suffix through
 * numberPart and then convert with ValOfBox, so what validate accepts is what valueFromText reads.
 */
#include "runtime/decimal_box.h"

#include "runtime/conversion.h"

#include <QRegularExpression>

namespace Runtime {

DecimalSpinBox::DecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QString DecimalSpinBox::numberPart(const QString& text) const
{
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    return number.trimmed();
}

QValidator::State DecimalSpinBox::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    const QString number = numberPart(input);
    static const QRegularExpression shape(QStringLiteral("^[+-]?\\d*(?:[.,](\\d*))?$"));
    const QRegularExpressionMatch match = shape.match(number);
    // Invalid refuses the keystroke: with two decimals "1,234" cannot be typed.
    if (!match.hasMatch() || match.captured(1).size() > decimals())
        return QValidator::Invalid;
    // A lone sign or point, or an empty box, may still become a number.
    if (!number.contains(QRegularExpression(QStringLiteral("\\d"))))
        return QValidator::Intermediate;
    // Too large for a double counts as above the maximum, hence unfinished rather than refused.
    const double value = ValOfBox(number).value_or(maximum() + 1);
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

double DecimalSpinBox::valueFromText(const QString& text) const
{
    return ValOfBox(numberPart(text)).value_or(maximum());
}

} // namespace Runtime
