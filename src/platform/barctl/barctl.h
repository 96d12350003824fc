#pragma once
// The barcode control: a widget that holds a barcode type, check-digit
// method, orientation, value and font, validates the value the moment any
// of them changes, draws the barcode live, and saves it as a scalable
// picture file. What it draws and what it saves are the same SVG document.

#include "barctl/encoder.h"

#include <QByteArray>
#include <QFrame>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace barctl {

class BarCtl4 : public QFrame {
    Q_OBJECT
public:
    explicit BarCtl4(QWidget* parent = nullptr);
    ~BarCtl4() override;

    // The format code of SavePictureFile: a scalable SVG picture.
    static constexpr qint32 PictureFormatSvg = 1;
    // The frame the control draws itself in, before turning.
    static constexpr double LiveFrameWidth = 500;
    static constexpr double LiveFrameHeight = 300;
    static constexpr double MinWideToNarrowRatio = 2.0;
    static constexpr double MaxWideToNarrowRatio = 3.0;

    // Values outside their range fail with 380 "Invalid property value".
    qint32 BarCode() const { return m_request.type; }
    void setBarCode(qint32 type);               // 0 to TypeCount - 1
    qint32 CDMethod() const { return m_request.checkDigitMethod; }
    void setCDMethod(qint32 method);            // 0 to CheckDigitMethodCount - 1
    qint32 Orientation() const { return m_orientation; }
    void setOrientation(qint32 orientation);    // 0, 1, 2, 3: 0, 90, 180, 270 degrees clockwise
    QString Text() const { return m_request.text; }
    void setText(const QString& text);
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name);
    qint32 FontSize() const { return m_fontSize; }
    void setFontSize(qint32 points);            // 0 draws no human-readable line

    // The property dialog's settings.
    double WideToNarrowRatio() const { return m_ratio; }
    void setWideToNarrowRatio(double ratio);    // MinWideToNarrowRatio to MaxWideToNarrowRatio
    bool HasWideToNarrowRatio() const;          // of the current type
    bool ShowText() const { return m_request.showText; }
    void setShowText(bool on);
    bool QuietZones() const { return m_request.quietZones; }
    void setQuietZones(bool on);

    // 0 when the value is valid for the type, else an error number, with
    // its message; warnings of the encoder are not errors.
    qint32 LastErrorNo() const { return m_result.errorNo; }
    QString LastError() const { return m_result.error; }

    // The picture of a frame of width x height (as drawn, after turning);
    // empty while the value is not valid.
    QByteArray PictureSvg(double width, double height) const;
    // The picture the control shows.
    QByteArray LivePicture() const { return m_livePicture; }

    // Writes the barcode as a picture file of the frame width x height;
    // the resolutions are accepted and not needed by a scalable picture.
    // Fails with 380 and LastError while the value is not valid, with 380
    // for another format or a frame that is not positive, and with 75
    // "Path/File access error" when the file cannot be written.
    void SavePictureFile(const QString& path, qint32 format, qint32 width, qint32 height, qint32 xResolution,
                         qint32 yResolution) const;

    // The control's own settings: the ratio of wide to narrow bars where
    // the type has one, the human-readable line, the quiet zones. Changes
    // stay on the control.
    void ShowPropertyDialog();

signals:
    // The picture or the error changed.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    void Encode();
    void Redraw();

    EncodeRequest m_request;
    EncodeResult m_result;
    qint32 m_orientation = 0;
    QString m_fontName;
    qint32 m_fontSize = 18;
    double m_ratio = MaxWideToNarrowRatio;
    QByteArray m_livePicture;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace barctl
