#pragma once
// The colour picker of the text dialog. Until the format bar's colour picker
// control can be placed in dialogs, a button showing the colour stands in
// for it; it opens the colour dialog. The dialog uses only what both offer:
// the colour (0x00BBGGRR), setting it, and Click once the user has chosen.
// To use the control, make TextColorPicker name it: this is the one place.

#include <QToolButton>
#include <cstdint>

class ColorPickerStandIn : public QToolButton {
    Q_OBJECT
public:
    explicit ColorPickerStandIn(QWidget* parent = nullptr);

    uint32_t Color() const { return m_color; }
    void setColor(uint32_t color);

signals:
    // The user has chosen (or dismissed the choice); Color() tells what.
    void Click();

private:
    void Choose();
    uint32_t m_color = 0;
};

using TextColorPicker = ColorPickerStandIn;
