// The control's own format dialogs: line style, arrowheads, shaded, pattern
// and texture fills, shadow and transparency.

#include "drawctl/widgets/dialogs/format_dialog.h"

#include "drawctl/widgets/dialogs/textures.h"
#include "drawctl/widgets/drawctl.h"
#include "runtime/decimal_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

namespace drawctl {

namespace {

// The three fill dialogs ask this for each object in Apply, so in a mixed selection the texts and
// pictures keep their fill while the others change. The sample passes because it is a rectangle.
bool TakesFill(const ObjectData& o)
{
    // Plain text shows its fill colour as the colour of its letters, and a
    // picture object shows its picture: neither takes a shaded, hatched or
    // textured fill.
    return o.typeCode != ShapeCode::PlainText && o.typeCode != ShapeCode::Picture;
}

// Makes a flat 30 mm line that carries the given style. The dialogs pass the current object for
// the large sample, and a default object for the icons in their lists, so an icon shows only the
// property it stands for.
ObjectData SampleLine(const ObjectData& style)
{
    ObjectData line = style;
    line.typeCode = ShapeCode::Line;
    line.rotation = 0;
    line.children.clear();
    line.shadow.visible = false;
    // The box has no height of its own; the margin added by SamplePicture gives it one to scale
    // by. With no shadow offset it becomes 34 x 4, which in an 80 x 12 icon gives the smaller of
    // 2.35 and 3.
    line.box = QRectF(0, 0, 30, 0);
    line.points = {QPointF(0, 0), QPointF(30, 0)};
    return line;
}

// Makes a box for a length in mm. It has no parent yet; adding it to the form gives it one.
QDoubleSpinBox* LengthBox(const QString& name, double value, double low, double high)
{
    auto* box = new Runtime::DecimalSpinBox;
    box->setObjectName(name);
    // The range must be set before the value: a Qt spin box starts at a minimum of 0, so a shadow
    // offset of -5 set first would turn into 0. A value outside the range is shown as the nearest
    // limit, and that limit is what Apply then writes.
    box->setRange(low, high);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

// ---- Line style ---------------------------------------------------------------

class LineStyleDialog : public FormatDialog {
public:
    explicit LineStyleDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Line Style"), QStringLiteral("LineStyleDialog"), QStringLiteral("Line style"))
    {
        const LineData& line = Current().line;
        m_visible = new QCheckBox(QStringLiteral("Draw the line"));
        m_visible->setObjectName(QStringLiteral("lineVisible"));
        m_visible->setChecked(line.visible);
        m_color = new ColorButton(line.color, QStringLiteral("lineColor"));
        m_width = LengthBox(QStringLiteral("lineWidth"), line.width, 0, 20);
        // Qt shows this text in place of the number at the minimum, here a width of 0.
        m_width->setSpecialValueText(QStringLiteral("Thinnest"));
        m_dash = new QComboBox;
        m_dash->setObjectName(QStringLiteral("dashStyle"));
        m_dash->setIconSize(QSize(80, 12));
        const QString names[] = {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                                 QStringLiteral("Dash Dot"), QStringLiteral("Dash Dot Dot")};
        // Items are added in the order of the dash codes, so an item's index is its code and Apply
        // can store it directly. The names must keep that order, and there must be one for every
        // code below DashStyleCount.
        for (qint32 style = 0; style < DashStyleCount; ++style) {
            ObjectData sample = SampleLine(ObjectData());
            sample.line.width = 0.6;
            sample.line.dash = style;
            m_dash->addItem(QIcon(SamplePicture(sample, QSize(80, 12))), names[style]);
        }
        // An index outside the list would leave the combo box with no current item, and Apply
        // would then write -1 as the dash. A negative code selects the first style, one that is
        // too large the last.
        m_dash->setCurrentIndex(std::clamp(line.dash, 0, DashStyleCount - 1));
        Form()->addRow(m_visible);
        Form()->addRow(QStringLiteral("Colour:"), m_color);
        Form()->addRow(QStringLiteral("Width:"), m_width);
        Form()->addRow(QStringLiteral("Dash:"), m_dash);
        // The signals are connected after all controls exist and hold their values. Connected
        // earlier, setting a value would run Preview inside the constructor, changing the drawing
        // before the user did anything and letting Apply read controls not yet made.
        connect(m_visible, &QCheckBox::toggled, this, &LineStyleDialog::Preview);
        connect(m_color, &ColorButton::ColorChanged, this, &LineStyleDialog::Preview);
        connect(m_width, &QDoubleSpinBox::valueChanged, this, &LineStyleDialog::Preview);
        connect(m_dash, &QComboBox::currentIndexChanged, this, &LineStyleDialog::Preview);
    }

    // Writes all four values whichever control changed. With several objects selected, changing
    // only the colour therefore also gives them the width, dash and visibility shown in the
    // dialog, which started from the first object.
    void Apply(ObjectData& o) const override
    {
        o.line.visible = m_visible->isChecked();
        o.line.color = m_color->Color();
        o.line.width = m_width->value();
        o.line.dash = m_dash->currentIndex();
    }

protected:
    ObjectData SampleShape() const override { return SampleLine(Current()); }

private:
    QCheckBox* m_visible;
    ColorButton* m_color;
    QDoubleSpinBox* m_width;
    QComboBox* m_dash;
};

// ---- Arrowheads ---------------------------------------------------------------

class LineArrowDialog : public FormatDialog {
public:
    explicit LineArrowDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Arrows"), QStringLiteral("LineArrowDialog"), QStringLiteral("Arrows"))
    {
        // HeadBox connects each box to Preview before returning it. Nothing may change the start
        // box until the end box has been made, because Apply reads both.
        m_begin = HeadBox(QStringLiteral("beginArrow"), Current().line.beginArrow, true);
        m_end = HeadBox(QStringLiteral("endArrow"), Current().line.endArrow, false);
        Form()->addRow(QStringLiteral("Start:"), m_begin);
        Form()->addRow(QStringLiteral("End:"), m_end);
    }

    // Only the two heads are written, so each object keeps its own width, colour and dash.
    void Apply(ObjectData& o) const override
    {
        o.line.beginArrow = m_begin->currentIndex();
        o.line.endArrow = m_end->currentIndex();
    }

protected:
    ObjectData SampleShape() const override { return SampleLine(Current()); }

private:
    // Builds the list of heads for one end of the line. The flag decides which end of the icon's
    // line carries the head, so the pictures in the two lists point the way the head will on the
    // object.
    QComboBox* HeadBox(const QString& name, qint32 head, bool atStart)
    {
        auto* box = new QComboBox;
        box->setObjectName(name);
        box->setIconSize(QSize(64, 16));
        const QString names[] = {QStringLiteral("None"), QStringLiteral("Triangle"), QStringLiteral("Open"),
                                 QStringLiteral("Stealth"), QStringLiteral("Diamond"), QStringLiteral("Oval")};
        // As with the dashes, the index of an item is the code of the head, and the names must
        // cover every code below ArrowHeadCount.
        for (qint32 h = 0; h < ArrowHeadCount; ++h) {
            ObjectData sample = SampleLine(ObjectData());
            sample.line.width = 0.5;
            (atStart ? sample.line.beginArrow : sample.line.endArrow) = h;
            box->addItem(QIcon(SamplePicture(sample, QSize(64, 16))), names[h]);
        }
        // The index is set before the connection below, so opening the dialog does not count as a
        // change.
        box->setCurrentIndex(std::clamp(head, 0, ArrowHeadCount - 1));
        connect(box, &QComboBox::currentIndexChanged, this, &LineArrowDialog::Preview);
        return box;
    }

    QComboBox* m_begin;
    QComboBox* m_end;
};

// ---- Shaded fill ----------------------------------------------------------------

class FillShadeDialog : public FormatDialog {
public:
    explicit FillShadeDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Shade"), QStringLiteral("FillShadeDialog"), QStringLiteral("Shade"))
    {
        const FillData& fill = Current().fill;
        m_from = new ColorButton(fill.fillColor, QStringLiteral("fromColor"));
        m_to = new ColorButton(fill.shadeColor, QStringLiteral("toColor"));
        m_style = new QComboBox;
        m_style->setObjectName(QStringLiteral("shadeStyle"));
        m_style->setIconSize(QSize(40, 24));
        const QString names[] = {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Diagonal up"),
                                 QStringLiteral("Diagonal down"), QStringLiteral("From the centre")};
        for (qint32 style = 0; style < ShadeStyleCount; ++style)
            m_style->addItem(names[style]);
        m_style->setCurrentIndex(std::clamp(fill.shadeStyle, 0, ShadeStyleCount - 1));
        // The items were added with names only. Their icons need both colour buttons and the
        // filled list, so this call must come after all three.
        UpdateIcons();
        Form()->addRow(QStringLiteral("From:"), m_from);
        Form()->addRow(QStringLiteral("To:"), m_to);
        Form()->addRow(QStringLiteral("Direction:"), m_style);
        // A new colour changes how each direction looks, so the icons are painted again before the
        // preview. Choosing another direction leaves the icons as they are and goes straight to
        // Preview.
        connect(m_from, &ColorButton::ColorChanged, this, [this] { UpdateIcons(); Preview(); });
        connect(m_to, &ColorButton::ColorChanged, this, [this] { UpdateIcons(); Preview(); });
        connect(m_style, &QComboBox::currentIndexChanged, this, &FillShadeDialog::Preview);
    }

    void Apply(ObjectData& o) const override
    {
        if (!TakesFill(o))
            return;
        // A shape that had no fill gets one, as the shade could not be seen otherwise. This
        // happens with the first change in the dialog, not when it opens.
        o.fill.filled = true;
        o.fill.fillType = static_cast<qint32>(FillType::Shade);
        o.fill.fillColor = m_from->Color();
        o.fill.shadeColor = m_to->Color();
        o.fill.shadeStyle = m_style->currentIndex();
    }

private:
    // Paints every direction in the two colours now chosen. Only the icons are replaced; the
    // current item stays, so no index change is signalled and Preview does not run from here.
    void UpdateIcons()
    {
        for (qint32 style = 0; style < ShadeStyleCount; ++style) {
            ObjectData sample;
            sample.box = QRectF(0, 0, 20, 12);
            sample.line.visible = false;
            sample.fill.fillType = static_cast<qint32>(FillType::Shade);
            sample.fill.fillColor = m_from->Color();
            sample.fill.shadeColor = m_to->Color();
            sample.fill.shadeStyle = style;
            m_style->setItemIcon(style, QIcon(SamplePicture(sample, QSize(40, 24))));
        }
    }

    ColorButton* m_from;
    ColorButton* m_to;
    QComboBox* m_style;
};

// ---- Pattern fill ---------------------------------------------------------------

class FillPatternDialog : public FormatDialog {
public:
    explicit FillPatternDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Pattern"), QStringLiteral("FillPatternDialog"), QStringLiteral("Pattern"))
    {
        const FillData& fill = Current().fill;
        m_patterns = new QListWidget;
        m_patterns->setObjectName(QStringLiteral("pattern"));
        m_patterns->setViewMode(QListView::IconMode);
        m_patterns->setIconSize(QSize(40, 28));
        m_patterns->setGridSize(QSize(48, 36));
        m_patterns->setMovement(QListView::Static);
        m_patterns->setFixedHeight(84);
        // One empty item per pattern, so that a row number is the pattern's number; UpdateIcons
        // finds the items by that number and gives them their pictures. The list owns the items.
        for (qint32 pattern = 0; pattern < PatternCount; ++pattern)
            m_patterns->addItem(new QListWidgetItem);
        // A pattern number outside the list is brought to the nearest end, so that some row is
        // current when the dialog opens.
        m_patterns->setCurrentRow(std::clamp(fill.pattern, 0, PatternCount - 1));
        m_fore = new ColorButton(fill.patternColor, QStringLiteral("foreColor"));
        m_back = new ColorButton(fill.fillColor, QStringLiteral("backColor"));
        // Reads both colour buttons and every item of the list, so it has to follow their
        // creation.
        UpdateIcons();
        Form()->addRow(m_patterns);
        Form()->addRow(QStringLiteral("Lines:"), m_fore);
        Form()->addRow(QStringLiteral("Background:"), m_back);
        connect(m_patterns, &QListWidget::currentRowChanged, this, &FillPatternDialog::Preview);
        // The icons show the pattern in its real colours, so either colour repaints them all
        // before the selection is previewed.
        connect(m_fore, &ColorButton::ColorChanged, this, [this] { UpdateIcons(); Preview(); });
        connect(m_back, &ColorButton::ColorChanged, this, [this] { UpdateIcons(); Preview(); });
    }

    void Apply(ObjectData& o) const override
    {
        // A list without a current row reports -1, which is no pattern; the object is then left
        // untouched.
        if (!TakesFill(o) || m_patterns->currentRow() < 0)
            return;
        o.fill.filled = true;
        o.fill.fillType = static_cast<qint32>(FillType::Pattern);
        o.fill.pattern = m_patterns->currentRow();
        o.fill.patternColor = m_fore->Color();
        // The background is kept in the same field as the first colour of a shade, so a shape
        // changed from a shade to a pattern starts with that colour behind its lines.
        o.fill.fillColor = m_back->Color();
    }

private:
    void UpdateIcons()
    {
        for (qint32 pattern = 0; pattern < PatternCount; ++pattern) {
            ObjectData sample;
            sample.box = QRectF(0, 0, 10, 7);
            sample.line.width = 0;
            sample.fill.fillType = static_cast<qint32>(FillType::Pattern);
            sample.fill.pattern = pattern;
            sample.fill.patternColor = m_fore->Color();
            sample.fill.fillColor = m_back->Color();
            // The item for every number below PatternCount must exist by now, since it is used
            // without a check.
            m_patterns->item(pattern)->setIcon(QIcon(SamplePicture(sample, QSize(40, 28))));
        }
    }

    QListWidget* m_patterns;
    ColorButton* m_fore;
    ColorButton* m_back;
};

// ---- Texture fill ---------------------------------------------------------------

class FillTextureDialog : public FormatDialog {
public:
    explicit FillTextureDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Texture"), QStringLiteral("FillTextureDialog"), QStringLiteral("Texture"))
    {
        m_textures = new QListWidget;
        m_textures->setObjectName(QStringLiteral("texture"));
        m_textures->setViewMode(QListView::IconMode);
        m_textures->setIconSize(QSize(48, 48));
        m_textures->setGridSize(QSize(64, 70));
        m_textures->setMovement(QListView::Static);
        m_textures->setFixedHeight(150);
        int current = 0;
        // Rows follow the order of Textures(), which lets Apply use the row as an index into it.
        for (qsizetype i = 0; i < Textures().size(); ++i) {
            const Texture& texture = Textures()[i];
            // The tile keeps its proportions inside 48 x 48: a picture of 96 x 48 pixels is shown
            // as 48 x 24.
            QPixmap tile = QPixmap::fromImage(texture.picture.Raster()).scaled(48, 48, Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation);
            m_textures->addItem(new QListWidgetItem(QIcon(tile), texture.name));
            // The object's texture is found by comparing pictures, as the fill holds the picture
            // and not a row number. The type is checked as well, so a picture in a fill of another
            // type does not count. With no match the first row is current.
            if (Current().fill.fillType == static_cast<qint32>(FillType::Texture) && Current().fill.picture == texture.picture)
                current = static_cast<int>(i);
        }
        // Set before the signal is connected, so marking the object's present texture does not
        // start a preview.
        m_textures->setCurrentRow(current);
        Form()->addRow(m_textures);
        connect(m_textures, &QListWidget::currentRowChanged, this, &FillTextureDialog::Preview);
    }

    void Apply(ObjectData& o) const override
    {
        const int row = m_textures->currentRow();
        // A row is checked against both ends before it is used as an index: it is -1 when no row
        // is current.
        if (!TakesFill(o) || row < 0 || row >= Textures().size())
            return;
        o.fill.filled = true;
        o.fill.fillType = static_cast<qint32>(FillType::Texture);
        // The object gets the picture itself, so the fill does not refer to a row of the list.
        o.fill.picture = Textures()[row].picture;
    }

private:
    QListWidget* m_textures;
};

// ---- Shadow ---------------------------------------------------------------------

class ShadowStyleDialog : public FormatDialog {
public:
    explicit ShadowStyleDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Shadow"), QStringLiteral("ShadowStyleDialog"), QStringLiteral("Shadow"))
    {
        const ShadowData& shadow = Current().shadow;
        m_visible = new QCheckBox(QStringLiteral("Cast a shadow"));
        m_visible->setObjectName(QStringLiteral("shadowVisible"));
        m_visible->setChecked(shadow.visible);
        // Offsets may be negative: they move the shadow to the left or up, positive ones to the
        // right or down.
        m_offsetX = LengthBox(QStringLiteral("offsetX"), shadow.offsetX, -20, 20);
        m_offsetY = LengthBox(QStringLiteral("offsetY"), shadow.offsetY, -20, 20);
        m_color = new ColorButton(shadow.color, QStringLiteral("shadowColor"));
        m_transparency = new QSpinBox;
        m_transparency->setObjectName(QStringLiteral("shadowTransparency"));
        // The range comes before the value here too. A QSpinBox allows 0 to 99 at first, so a
        // transparency of 100 set earlier would be cut to 99.
        m_transparency->setRange(0, 100);
        m_transparency->setSuffix(QStringLiteral(" %"));
        m_transparency->setValue(shadow.transparency);
        Form()->addRow(m_visible);
        Form()->addRow(QStringLiteral("Across:"), m_offsetX);
        Form()->addRow(QStringLiteral("Down:"), m_offsetY);
        Form()->addRow(QStringLiteral("Colour:"), m_color);
        Form()->addRow(QStringLiteral("Transparency:"), m_transparency);
        // Connected last, for the same reason as in the line style dialog: Apply reads all five
        // controls, so none may signal a change before the others exist.
        connect(m_visible, &QCheckBox::toggled, this, &ShadowStyleDialog::Preview);
        connect(m_offsetX, &QDoubleSpinBox::valueChanged, this, &ShadowStyleDialog::Preview);
        connect(m_offsetY, &QDoubleSpinBox::valueChanged, this, &ShadowStyleDialog::Preview);
        connect(m_color, &ColorButton::ColorChanged, this, &ShadowStyleDialog::Preview);
        connect(m_transparency, &QSpinBox::valueChanged, this, &ShadowStyleDialog::Preview);
    }

    // Unlike the fills, a shadow is written to every object passed in, texts and pictures
    // included. The offsets, colour and transparency are stored even while the shadow is switched
    // off, so switching it on again finds them.
    void Apply(ObjectData& o) const override
    {
        o.shadow.visible = m_visible->isChecked();
        o.shadow.offsetX = m_offsetX->value();
        o.shadow.offsetY = m_offsetY->value();
        o.shadow.color = m_color->Color();
        o.shadow.transparency = m_transparency->value();
    }

private:
    QCheckBox* m_visible;
    QDoubleSpinBox* m_offsetX;
    QDoubleSpinBox* m_offsetY;
    ColorButton* m_color;
    QSpinBox* m_transparency;
};

// ---- Transparency ---------------------------------------------------------------

class TransparencyDialog : public FormatDialog {
public:
    explicit TransparencyDialog(DrawCtl& canvas)
        : FormatDialog(canvas, QStringLiteral("Transparency"), QStringLiteral("TransparencyDialog"),
                       QStringLiteral("Transparency"))
    {
        m_slider = new QSlider(Qt::Horizontal);
        m_slider->setObjectName(QStringLiteral("transparency"));
        // Slider and number box need the same range. If one were narrower, it would cut the
        // other's value and send the cut value back.
        m_slider->setRange(0, 100);
        m_slider->setPageStep(10);
        m_value = new QSpinBox;
        m_value->setObjectName(QStringLiteral("transparencyValue"));
        m_value->setRange(0, 100);
        m_value->setSuffix(QStringLiteral(" %"));
        m_slider->setValue(Current().transparency);
        m_value->setValue(Current().transparency);
        auto* row = new QHBoxLayout;
        row->addWidget(m_slider, 1);
        row->addWidget(m_value);
        Form()->addRow(QStringLiteral("See through:"), row);
        // The two controls set each other, and this ends because setValue signals only a real
        // change. Moving the slider to 40 sets the box to 40; the box sets the slider to 40, which
        // it already has, and the round stops there.
        connect(m_slider, &QSlider::valueChanged, m_value, &QSpinBox::setValue);
        connect(m_value, &QSpinBox::valueChanged, m_slider, &QSlider::setValue);
        // Only the number box starts a preview. It follows every move of the slider, so each
        // change gives one preview, whereas connecting both would give two.
        connect(m_value, &QSpinBox::valueChanged, this, &TransparencyDialog::Preview);
    }

    // The number box is the one to read, as it already holds the new value when Preview runs.
    void Apply(ObjectData& o) const override { o.transparency = m_value->value(); }

private:
    QSlider* m_slider;
    QSpinBox* m_value;
};

// With nothing selected there is nothing to format: no dialog opens.
template <typename Dialog>
bool RunOnSelection(DrawCtl& canvas)
{
    // The dialogs read their starting values from the first selected object, so this check comes
    // before one is built. The caller gets false here just as after a Cancel.
    if (canvas.document().Selection().isEmpty())
        return false;
    // The dialog lives on the stack: Run returns only when it has been closed, and it is destroyed
    // on leaving.
    Dialog dialog(canvas);
    return dialog.Run();
}

} // namespace

// These members of the canvas are defined here because the dialog classes are visible in this file
// alone. Each returns true only when the user pressed OK and a change was left on the undo stack.
bool DrawCtl::ShowLineStyleDialog() { return RunOnSelection<LineStyleDialog>(*this); }
bool DrawCtl::ShowLineArrowDialog() { return RunOnSelection<LineArrowDialog>(*this); }
bool DrawCtl::ShowFillShadeDialog() { return RunOnSelection<FillShadeDialog>(*this); }
bool DrawCtl::ShowFillPatternDialog() { return RunOnSelection<FillPatternDialog>(*this); }
bool DrawCtl::ShowFillTextureDialog() { return RunOnSelection<FillTextureDialog>(*this); }
bool DrawCtl::ShowShadowStyleDialog() { return RunOnSelection<ShadowStyleDialog>(*this); }
bool DrawCtl::ShowTransparencyDialog() { return RunOnSelection<TransparencyDialog>(*this); }

} // namespace drawctl
