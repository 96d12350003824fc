#pragma once
// A box with arrows for a decimal number, which reads what the user types
// as every number box of the program does (BoxVal): "," and "." both as the
// decimal point. A plain spin box follows the locale alone, and under a
// locale with a decimal comma takes "1.25" for the grouped number 125.

#include <QDoubleSpinBox>

namespace Runtime {

class DecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit DecimalSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;

private:
    // The typed number without the box's prefix and suffix.
    QString numberPart(const QString& text) const;
};

} // namespace Runtime
