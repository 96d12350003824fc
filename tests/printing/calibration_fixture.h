#pragma once
// A fresh application folder with the settings databases the build makes,
// and ways to put rows in and read them back.

#include "support/project_fixture.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <gtest/gtest.h>

struct CalibrationRow {
    QString printer;
    // MarginL, MarginT, SpaceCol, SpaceRow, LabelW, LabelH.
    std::array<double, 6> values{};

    bool operator==(const CalibrationRow& other) const = default;
};

void PrintTo(const CalibrationRow& row, std::ostream* out);
// Appends rows to the Calibrate table of the settings database `path`.
void AddCalibrationRows(const QString& path, const QList<CalibrationRow>& rows);

// A way the settings database "marquill.ini" at `path` is lost: missing,
// not a database, a database without its table, an empty file.
struct LostSettings {
    const char* name;
    std::function<void(const QString& path)> loseIt;
};
QList<LostSettings> LostSettingsCases();

// Takes every write permission of a file away, as a user protects it.
void WriteProtect(const QString& path);

class CalibrationTest : public ::testing::Test {
protected:
    CalibrationTest();
    ~CalibrationTest() override;

    QString settingsPath() const { return app.file(QStringLiteral("marquill.ini")); }
    QByteArray fileBytes(const QString& relative) const;

    void addRows(const QList<CalibrationRow>& rows, const QString& relative = QStringLiteral("marquill.ini")) const;
    QList<CalibrationRow> rows(const QString& relative = QStringLiteral("marquill.ini")) const;

    TempAppDir app;
    ScriptedPrompts prompts;
};
