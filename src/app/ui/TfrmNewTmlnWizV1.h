// SPDX-License-Identifier: GPL-3.0-or-later
// "New Vezizivu Wizard": run on a fresh timeline when the option to launch it is on. Four pages
// with a route map beside them: the time range (which decides the unit system), up to three
// starting events, the display options (disabled: navigation passes over it and its controls
// keep their first choices) and the last page with links to help. Finish applies everything
// through TNewTimelineSetup; Cancel leaves the timeline as it was. While the wizard is open the
// data module's SkipDateEntry is set, and it is cleared however the wizard closes.
#pragma once

#include "app/TNewTimelineSetup.h"

#include <QDialog>

#include <array>
#include <exception>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class TDateEntry;
class TTimeNumberBox;
class TTimelineDocument;

class TfrmNewTmlnWizV1 : public QDialog {
    Q_OBJECT
public:
    enum class TPage { TimeRange, Events, DisplayOptions, Done };

    // `backgroundsFolder`: the folder of the standard pictures.
    TfrmNewTmlnWizV1(TTimelineDocument& doc, const QString& backgroundsFolder, QWidget* parent = nullptr);
    ~TfrmNewTmlnWizV1() override;

    // Opens the wizard (the preview of the standard picture is loaded now) and runs it through
    // the modal runner; true when it ended with Finish.
    bool Execute();

    // Errors the wizard reports and survives (no time-range choice, a preview picture that
    // cannot be read, a failure while finishing). Shows the error by default.
    std::function<void(const std::exception&)> OnError;

    TPage CurrentPage() const;
    // The unit system of the choice now taken; EVzError "Error g897sh45." when none is.
    TUnitSystem ChosenUnits() const;
    // What Finish applies: the chosen unit system, the rows as typed, the picture and colour.
    TNewTimelineSetup Setup() const;
    // The help topic of the current page.
    QString PageTopic() const;

    void done(int result) override;

    // Frame.
    QStackedWidget* pgcPages;
    QLabel* lblTitle;
    QLabel* lblSubtitle;
    QPushButton* btnHelp;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnFinish;
    QPushButton* btnCancel;
    // Time range.
    QButtonGroup* grpRange;
    QRadioButton* rbCentury;
    QRadioButton* rbHistorical;
    QRadioButton* rbAncientHistory;
    QRadioButton* rbDayHourMinute;
    QRadioButton* rbStepDistance;
    QRadioButton* rbDaysAndHours;
    QRadioButton* rbHoursAndMinutes;
    QRadioButton* rbSteps;
    QRadioButton* rbKilometresAndMetres;
    QRadioButton* rbMetresAndCentimetres;
    // Events.
    std::array<QLineEdit*, TNewTimelineSetup::RowCount> edtName;
    std::array<TTimeNumberBox*, TNewTimelineSetup::RowCount> edtStart;
    std::array<TTimeNumberBox*, TNewTimelineSetup::RowCount> edtEnd;
    std::array<TDateEntry*, TNewTimelineSetup::RowCount> dtpStart;
    std::array<TDateEntry*, TNewTimelineSetup::RowCount> dtpEnd;
    QLabel* lblStart;
    QLabel* lblEnd;
    QLabel* lnkExample;
    QLabel* lnkDateTips;
    // Display options.
    QTabWidget* pgcImage;
    QComboBox* cmbStandardImage;
    QLabel* imgPreview;
    QLineEdit* edtOwnImage;
    QPushButton* btnBrowse;
    QRadioButton* rbBlack;
    QRadioButton* rbWhite;
    // Done.
    std::array<QLabel*, 4> lnkLearnMore;
    QLabel* lnkDoneHelp;

Q_SIGNALS:
    void HelpRequested(const QString& topic);

private:
    QWidget* BuildTimeRangePage();
    QWidget* BuildEventsPage();
    QWidget* BuildDisplayPage();
    QWidget* BuildDonePage();
    QWidget* BuildRouteMap();
    void ShowPage(TPage page);
    void Next();
    void Back();
    void Finish();
    void RangeChosen();
    void ShowEntryFor(TUnitSystem units);
    void FillExample();
    void ShowPreview();
    void BrowseOwnImage();
    void Report(const std::exception& error);
    TNewTimelineSetup::TRows Rows(TUnitSystem units) const;
    std::optional<TNewTimelineSetup::TRange> ChosenRange() const;

    TTimelineDocument& m_doc;
    QString m_backgroundsFolder;
    std::array<QLabel*, 4> m_route{};
};
