#pragma once
// The colour picker: a small box with a colour swatch and a drop button that
// drops the colour palette (frmColorPalette) down below itself. Hosts read
// and set Color and handle Click, which follows every release on the control
// once the palette has closed, whether a colour was chosen or not.
//
// Colours are 0x00BBGGRR; &H80000000 to &H80000018 name a system colour and
// are painted in the desktop's colour for it.

#include "drawctl/object_data.h"

#include <QMap>
#include <QVariant>
#include <QWidget>
#include <cstdint>

// The stored properties of a control: values by key. A value equal to its
// default is not stored, and reading a key that is not there gives the
// default.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const
    {
        return m_values.value(key, defaultValue);
    }
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue)
    {
        if (value == defaultValue)
            m_values.remove(key);
        else
            m_values.insert(key, value);
    }
    bool Contains(const QString& key) const { return m_values.contains(key); }
    QStringList Keys() const { return m_values.keys(); }

private:
    QMap<QString, QVariant> m_values;
};

class ColorPicker : public QWidget {
    Q_OBJECT
public:
    using OleColor = drawctl::OleColor;

    explicit ColorPicker(QWidget* parent = nullptr);

    // ---- properties and their defaults
    static constexpr OleColor DefaultDefaultColor = 0xFFFFFF;
    static constexpr OleColor DefaultColorValue = 0xFFFFFF;
    static constexpr int32_t DefaultAppearance = 1;       // 1 three-dimensional, else flat
    static constexpr OleColor DefaultBackColor = 0x8000000Cu;
    static inline const QString DefaultDefaultCaption = QStringLiteral("Default");
    static inline const QString DefaultMoreColorsCaption = QStringLiteral("More Colors...");

    // Heights in twips: a new control's, and the least it can be.
    static constexpr int InitialHeightTwips = 315;
    static constexpr int MinimumHeightTwips = 285;

    OleColor DefaultColor() const { return m_defaultColor; }
    void setDefaultColor(OleColor color);
    OleColor Color() const { return m_color; }
    void setColor(OleColor color);
    int32_t Appearance() const { return m_appearance; }
    void setAppearance(int32_t appearance);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    bool ShowDefault() const { return m_showDefault; }
    void setShowDefault(bool on);
    bool ShowCustomColors() const { return m_showCustomColors; }
    void setShowCustomColors(bool on);
    bool ShowMoreColors() const { return m_showMoreColors; }
    void setShowMoreColors(bool on);
    QString DefaultCaption() const { return m_defaultCaption; }
    void setDefaultCaption(const QString& caption);
    QString MoreColorsCaption() const { return m_moreColorsCaption; }
    void setMoreColorsCaption(const QString& caption);
    bool ShowSysColorButton() const { return m_showSysColorButton; }
    void setShowSysColorButton(bool on);
    bool ShowToolTips() const { return m_showToolTips; }
    void setShowToolTips(bool on);

    // What each property means, as a designer would show it ("" for none).
    static QString Description(const QString& property);

    // ---- stored properties
    // Every property back to its default.
    void InitProperties();
    // Each property from its key, the default where the key is missing.
    void ReadProperties(const PropertyBag& bag);
    // Each property under its key; defaults are not stored.
    void WriteProperties(PropertyBag& bag) const;

    // Shows the program's About box.
    void About();

    // Drops the palette down, as a release on the control does; the colour
    // becomes the palette's choice unless it was cancelled.
    void DropDown();
    // Whether the palette last dropped down was dismissed without a choice
    // (Escape, a click outside it, a cancelled colour dialog). A Click
    // handler that applies Color to something else checks it first.
    bool PaletteCanceled() const { return m_paletteCanceled; }

    // Where the palette goes: below the control, or above it when it would
    // reach below the screen's bottom edge. Screen pixels.
    static QPoint PalettePosition(const QRect& control, const QSize& palette, int screenBottom);

    // The drop button as it is drawn.
    bool ButtonPressed() const { return m_buttonPressed; }
    QRect ButtonRect() const { return m_buttonRect; }
    QRect SwatchRect() const { return m_swatchRect; }

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    // X and Y in twips.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Resize();
    // A property was set; named by its stored key ("Value" for Color).
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ThreeD() const { return m_appearance == 1; }
    void LayOutParts();
    template <typename T>
    void Set(T& member, const T& value, const char* key, bool repaint);

    OleColor m_defaultColor = DefaultDefaultColor;
    OleColor m_color = DefaultColorValue;
    int32_t m_appearance = DefaultAppearance;
    OleColor m_backColor = DefaultBackColor;
    bool m_showDefault = true;
    bool m_showCustomColors = true;
    bool m_showMoreColors = true;
    QString m_defaultCaption = DefaultDefaultCaption;
    QString m_moreColorsCaption = DefaultMoreColorsCaption;
    bool m_showSysColorButton = true;
    bool m_showToolTips = true;

    QRect m_buttonRect;
    QRect m_swatchRect;
    bool m_focused = false;
    bool m_buttonPressed = false;
    bool m_paletteCanceled = false;
};
