#pragma once
// The shadow lens dialog: the lens effect of the selected objects of the
// active drawing (its type, percentage and start and end colours), applied
// as the user changes it. Cancel puts back what the lens had when the dialog
// opened.

#include "drawctl/object.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class frmShadowLens : public QDialog {
    Q_OBJECT
public:
    explicit frmShadowLens(QWidget* owner = nullptr);
    ~frmShadowLens() override;

    // Opens the dialog modally over `owner` on the active drawing's selection.
    static void ShowShadowLens(QWidget* owner);

    QLabel* lblLensType;
    QComboBox* cmbLensType;
    QLabel* lblPercentage;
    QSlider* sldPercentage;
    QPushButton* btnStartColor;
    QPushButton* btnEndColor;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // The lens codes of the list, in its order.
    static const QList<QPair<QString, int32_t>>& LensTypes();

    void Form_Load();
    void cmbLensType_Click();
    void sldPercentage_Scroll();
    void btnStartColor_Click();
    void btnEndColor_Click();
    void btnOK_Click();
    void btnCancel_Click();
    // Enables the slider and the colour buttons for a lens code.
    void SetControls(int32_t code);

    // Escape is Cancel.
    void reject() override;

private:
    void Unload();
    // Runs `body` on the kept lens under the handler of `procedure`.
    void WithLens(const char* procedure, const std::function<void(const drawctl::ObjectLens&)>& body);

    // The lens of the selection, kept while the dialog is open.
    std::optional<drawctl::ObjectLens> m_lens;
    // What the lens had on load, for Cancel.
    int32_t m_savedType = 0;
    int32_t m_savedPercent = 0;
    drawctl::OleColor m_savedEndColor = 0;
    drawctl::OleColor m_savedStartColor = 0;
    bool m_savedActive = false;
};
