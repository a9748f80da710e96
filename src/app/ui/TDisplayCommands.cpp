// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TDisplayCommands.h"

#include "app/CommandIds.h"
#include "app/TActionRegistry.h"
#include "app/TimelineDocument.h"
#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "common/PictureDecode.h"
#include "display/TTimeLine.h"
#include "display/TtlAxis.h"
#include "display/TtlDecorations.h"
#include "display/TtlEras.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/ui/TAxisOrientationDialog.h"
#include "display/ui/TAxisStyleDialog.h"
#include "display/ui/TDefaultBarWidthEditor.h"
#include "display/ui/TMaxEventsEditor.h"
#include "display/ui/TMinimumBarHeightEditor.h"
#include "display/ui/TdlgBays.h"
#include "display/ui/TdlgFont.h"
#include "display/ui/TdlgLabelStyle.h"
#include "display/ui/TfrmBarWidth.h"
#include "display/ui/TfrmEras.h"
#include "display/ui/TfrmLabelFmt.h"
#include "common/ui/TModalRunner.h"
#include "storage/IO.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QSlider>

#include <optional>

namespace {
using enum TCommandId;

// Returns nothing when the dialog is cancelled, so callers make no undo step.
std::optional<TColor> ChooseColour(QWidget* parent, TColor initial) {
    QColorDialog dialog(ToQColor(initial), parent);
    dialog.setObjectName(QStringLiteral("dlgColour"));
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(dialog.currentColor());
}

// As with the colour, a cancelled font dialog yields no value.
std::optional<TFontDef> ChooseFont(QWidget* parent, const TFontDef& initial) {
    TdlgFont dialog(parent);
    dialog.SetFontDef(initial);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.FontDef();
}
} // namespace

// The window parents this object, so the commands live as long as the window.
TDisplayCommands::TDisplayCommands(TTimelineDocument& doc, TActionRegistry& actions,
                                   QWidget* window)
    : QObject(window), m_doc(doc), m_actions(actions), m_window(window) {}

// Always marks the timeline modified, even if `change` left the values as they were.
void TDisplayCommands::Change(const QString& caption, bool reload,
                              const std::function<void()>& change) {
    TTimeLine& tl = m_doc.Timeline();
    {
        // The scope closes at the end of the inner block, so the reload or repaint below runs
        // after the undo step is finished.
        TUndoScope scope(m_doc.Data(), caption);
        change();
        m_doc.SetModified(true);
    }
    // Without a reload callback, a reload request falls back to a repaint.
    if (reload && m_reload)
        m_reload();
    else
        tl.Graph().Repaint();
    // Ticks are synced after every change, so the checkable commands show the new state.
    SyncTicks();
}

// Unlike Change, the modified flag and the reload depend on the dialog's result, while ticks are
// synced either way. Even a cancelled dialog runs inside the undo scope.
void TDisplayCommands::DialogChange(const QString& caption, const std::function<bool()>& dialog) {
    bool changed = false;
    {
        TUndoScope scope(m_doc.Data(), caption);
        // The dialog applies its own edits, so they fall inside the scope.
        changed = dialog();
        if (changed)
            m_doc.SetModified(true);
    }
    if (changed && m_reload)
        m_reload();
    SyncTicks();
}

// Stores the reload callback that Change and DialogChange use, then sets every handler. The
// handlers keep `this` and the timeline reference, so both must outlive the registry's use of
// them.
void TDisplayCommands::Wire(const std::function<void()>& reloadCurrentView) {
    m_reload = reloadCurrentView;
    WireSwitches();
    WireAxis();
    WireBarsAndLabels();
    WireBackgroundAndModes();
}

// The switches of the title, introduction box, legend, gridlines and labels, and the eras.
void TDisplayCommands::WireSwitches() {
    TTimeLine& tl = m_doc.Timeline();
    TActionRegistry& a = m_actions;
    // The title and introduction box flips bypass Change: they make no undo step, set no modified
    // flag and sync no ticks. The decorations are told of the edit instead, after the graph is
    // invalidated and repainted.
    a.SetHandler(actViewTitle, [&tl] {
        TtlTitle& title = tl.Decorations().Title();
        title.SetVisible(!title.Visible());
        tl.Graph().Invalidate({});
        tl.Graph().Repaint();
        tl.Decorations().TellEdited();
    });
    a.SetHandler(actAnnotation, [&tl] {
        TtlIntroBox& box = tl.Decorations().IntroBox();
        box.SetVisible(!box.Visible());
        tl.Graph().Invalidate({});
        tl.Graph().Repaint();
        tl.Decorations().TellEdited();
    });
    // The legend is rebuilt inside the same step, right after its visibility is flipped.
    a.SetHandler(actViewLegend, [this, &tl] {
        Change(tr("Legend"), false, [&tl] {
            TtlDecorations& d = tl.Decorations();
            d.SetLegendVisible(!d.LegendVisible());
            d.RebuildLegend();
        });
    });
    // The eras dialog applies each edit itself through this callback. The callback returns
    // whatever ChangeEras reports and repaints; the dialog's own result is not used.
    a.SetHandler(actEras, [this, &tl] {
        TfrmEras dialog(tl.Eras().Items(), m_doc.State().Units,
                        [this, &tl](const TEraList& eras, const QString& caption) {
                            std::optional<QString> problem = m_doc.ChangeEras(eras, caption);
                            tl.Graph().Repaint();
                            return problem;
                        },
                        m_window);
        TModalRunner::Run(dialog);
    });
    // Gridlines, transparent labels and overlap hiding only repaint, because `reload` is false.
    a.SetHandler(actGridLines, [this, &tl] {
        Change(tr("Gridlines"), false,
               [&tl] { tl.Graph().SetGridlines(!tl.Graph().Gridlines()); });
    });
    a.SetHandler(actTransLabels, [this, &tl] {
        Change(tr("Transparent Labels"), false, [&tl] {
            auto& s = tl.Events().Settings();
            s.TransparentLabels = !s.TransparentLabels;
            // The stored flag is flipped first, then pushed to the graph, so the two stay equal.
            tl.Graph().SetTransparentLabels(s.TransparentLabels);
        });
    });
    a.SetHandler(actHideOverlappingLabels, [this, &tl] {
        Change(tr("Hide overlapping labels"), false, [&tl] {
            tl.Graph().SetHideOverlappingLabels(!tl.Graph().HideOverlappingLabels());
        });
    });
    // Wrapping and real bar height change the layout, so the view is applied again instead of only
    // repainted.
    a.SetHandler(actAutoWrapLabels, [this, &tl] {
        Change(tr("Auto Wrap Labels"), true,
               [&tl] { tl.Events().SetAutoWrapLabels(!tl.Events().AutoWrapLabels()); });
    });
    a.SetHandler(actShowRealBarHeight, [this, &tl] {
        Change(tr("Show Real Bar Height"), true,
               [&tl] { tl.Events().SetShowRealBarHeight(!tl.Events().ShowRealBarHeight()); });
    });
}

// The axis: its text, its label colour and font, its position, orientation and style.
void TDisplayCommands::WireAxis() {
    TTimeLine& tl = m_doc.Timeline();
    TActionRegistry& a = m_actions;
    // The array index is the position code passed to SetCaptionPos: Top 0, Middle 1, Bottom 2.
    // `code` is captured by value, so each handler keeps its own index.
    const TCommandId positions[] = {actAxisTextTop, actAxisTextMiddle, actAxisTextBottom};
    for (int code = 0; code < 3; ++code)
        a.SetHandler(positions[code], [this, &tl, code] {
            Change(tr("Axis Text Position"), false,
                   [&tl, code] { tl.Axis().SetCaptionPos(code); });
        });
    a.SetHandler(actAxisText, [this, &tl] {
        const QString caption = tl.Axis().Settings().Caption;
        const auto text =
            Dialogs().InputText(tr("Edit Axis Label"), tr("Axis text"), caption);
        // A cancelled input, or text equal to the current caption, makes no undo step.
        if (!text || *text == caption)
            return;
        // Change runs the lambda before returning, so the referenced local `text` is still alive.
        Change(tr("Axis Text"), false, [&tl, &text] {
            tl.Axis().SetCaption(*text);
            // Typed text stops the caption from following the units.
            tl.SetCaptionFollowsUnits(false);
        });
    });
    a.SetHandler(actAxisLabelColor, [this, &tl] {
        // The chosen colour `c` is used by reference inside Change, which finishes before `c` goes
        // out of scope.
        if (const auto c = ChooseColour(m_window, tl.Axis().Settings().LabelBackground))
            Change(tr("Axis Label Colour"), false,
                   [&tl, &c] { tl.Axis().SetLabelBackground(*c); });
    });
    a.SetHandler(actAxisFont, [this, &tl] {
        if (const auto f = ChooseFont(m_window, tl.Axis().Settings().Font))
            Change(tr("Axis Font"), false, [&tl, &f] { tl.Axis().SetFont(*f); });
    });
    a.SetHandler(actAxisOrientation, [this, &tl] {
        TAxisOrientationDialog dialog(tl.EffectiveHorizontal(), tl.Axis().Position(), m_window);
        // m_help is read when the command runs, so SetHelp may be called after Wire.
        dialog.Help = m_help;
        // Only a result of 1 counts as accepted; any other result changes nothing.
        if (dialog.Execute() != 1)
            return;
        Change(tr("Axis Position / Orientation"), true, [&tl, &dialog] {
            tl.SetAxisOrientation(dialog.Horizontal);
            tl.SetAxisPos(dialog.Position);
            // Stored positions are cleared and the display rebuilt only when the dialog asks for
            // repositioning.
            if (dialog.Reposition) {
                tl.ClearPositions();
                tl.RebuildDisplay();
            }
        });
    });
    a.SetHandler(actAxisStyle, [this, &tl] {
        TAxisStyleDialog dialog(tl.Axis().Style(), tl.Units(), m_window);
        dialog.Help = m_help;
        if (dialog.Execute() != 1)
            return;
        Change(tr("Axis Style"), true, [&tl, &dialog] { tl.Axis().SetStyle(dialog.Style); });
    });
}

// The bars and labels: colours, fonts, label style, bays, widths and heights, the number shown.
void TDisplayCommands::WireBarsAndLabels() {
    TTimeLine& tl = m_doc.Timeline();
    TActionRegistry& a = m_actions;
    // The default bar colours and font re-apply the view, since each bar is drawn from them.
    a.SetHandler(actBarColour, [this, &tl] {
        if (const auto c = ChooseColour(m_window, tl.Events().Settings().BarColor))
            Change(tr("Default Bar Colour"), true,
                   [&tl, &c] { tl.Events().SetDefaultBarColor(*c); });
    });
    a.SetHandler(actBarOutlineColor, [this, &tl] {
        if (const auto c = ChooseColour(m_window, tl.Events().Settings().BarOutlineColor))
            Change(tr("Default Bar Outline Colour"), true,
                   [&tl, &c] { tl.Events().SetBarOutlineColor(*c); });
    });
    a.SetHandler(actLabelFont, [this, &tl] {
        if (const auto f = ChooseFont(m_window, tl.Events().DefaultLabelFont()))
            Change(tr("Default Event Font"), true,
                   [&tl, &f] { tl.Events().SetDefaultLabelFont(*f); });
    });
    // Clears every stored position and rebuilds in one undo step, then only repaints.
    a.SetHandler(actClearX, [this, &tl] {
        Change(tr("Auto-Position All Events"), false, [&tl] {
            tl.ClearPositions();
            tl.RebuildDisplay();
        });
    });
    a.SetHandler(actLabelStyle, [this, &tl] {
        // The label style dialog returns a format only when accepted.
        if (const auto format = RunLabelStyleDialog(tl.LabelFmt(), m_window))
            Change(tr("Label Style"), true, [&tl, &format] { tl.SetLabelFmt(*format); });
    });
    a.SetHandler(actBays, [this, &tl] {
        // These run* helpers return whether they changed anything, which DialogChange uses to
        // decide on the modified flag and the reload.
        DialogChange(tr("Bays"), [this, &tl] { return RunBaysDialog(tl, m_window); });
    });
    a.SetHandler(actBarWidth, [this, &tl] {
        DialogChange(TfrmBarWidth::Caption(),
                     [this, &tl] { return RunBarSettingsDialog(tl, m_window, m_help); });
    });
    a.SetHandler(actLabelFmt, [this, &tl] {
        DialogChange(tr("Display Properties"),
                     [this, &tl] { return RunDisplayPropertiesDialog(tl, m_window, m_help); });
    });
    a.SetHandler(actDefaultBarWidth, [this, &tl] {
        const TEventListSettings& s = tl.Events().Settings();
        TDefaultBarWidthEditor editor(tl.BarWidthOrd(), s.BarColor, s.BarOutlineColor, m_window);
        // `editor` stays in scope while Change runs, so its Ordinal is read after acceptance.
        if (editor.Execute())
            Change(tr("Default Bar Width"), true,
                   [&tl, &editor] { tl.SetBarWidthOrd(editor.Ordinal); });
    });
    a.SetHandler(actMinimumBarHeight, [this, &tl] {
        TMinimumBarHeightEditor editor(tl.Events().Settings().MinBarHeight, m_window);
        if (editor.Execute())
            Change(tr("Minimum Bar Height"), true,
                   [&tl, &editor] { tl.Events().SetMinBarHeight(editor.Pixels); });
    });
    a.SetHandler(actMaxEvents, [this, &tl] {
        // An application setting: the timeline itself is not changed.
        TMaxEventsEditor editor(tl.Events().MaxEvents(), m_window);
        if (!editor.Execute())
            return;
        {
            // Unlike Change, this neither marks the timeline modified nor syncs the ticks, yet it
            // is still one undo step.
            TUndoScope scope(m_doc.Data(), tr("Max. Events to Display"));
            tl.Events().SetMaxEvents(editor.Count);
        }
        // The view is applied again whenever a reload callback is set, so the new count takes
        // effect.
        if (m_reload)
            m_reload();
    });
}

// The background picture and the mouse modes.
void TDisplayCommands::WireBackgroundAndModes() {
    TTimeLine& tl = m_doc.Timeline();
    TActionRegistry& a = m_actions;
    // Fitting the background makes no undo step and sets no modified flag.
    a.SetHandler(actFitBkgnd, [&tl] {
        tl.FitBackgroundOnce();
        tl.Graph().Invalidate({});
        tl.Graph().Repaint();
    });
    a.SetHandler(actBackgroundPic, [this] {
        TFileDialogOptions options;
        options.Title = tr("Background Image");
        options.Filter = PictureOpenFilter();
        // The file dialog starts in the backgrounds folder under the document's personal folder.
        options.InitialFolder = BackgroundsFolder(m_doc.PersonalFolder());
        const std::optional<QString> path = Dialogs().OpenFileName(options);
        if (path)
            Change(tr("Background Image"), false, [this, &path] { m_doc.LoadBackground(*path); });
    });
    a.SetHandler(actNoBackground, [this] {
        const QString blank = BackgroundsFolder(m_doc.PersonalFolder()) + QStringLiteral("blank.jpg");
        // The blank picture must exist as a file; otherwise an error is shown and the background
        // is left as it is.
        if (!QFileInfo(blank).isFile()) {
            Dialogs().ShowMessage(TMsgKind::Error, tr("File not found: %1").arg(blank),
                                  QStringLiteral("Vezizivu"));
            return;
        }
        Change(tr("No Background Image"), false, [this, &blank] { m_doc.LoadBackground(blank); });
    });
    a.SetHandler(actRangeZoomCont, [this, &tl] {
        tl.ToggleRangeZoomContinuous();
        // The tick follows the zoom state after the toggle, not a plain flip: it is off exactly
        // when the state is Idle.
        m_actions.SetChecked(actRangeZoomCont, tl.RangeZoomState() != TRangeZoomState::Idle);
    });
    // Label unlocking and mouse modes are set directly, outside any undo step.
    a.SetHandler(actUnlockLabels, [&tl] { tl.Events().SetLockLabels(false); });
    a.SetHandler(actSelectionMode, [&tl] { tl.SetMouseMode(TMouseMode::Normal); });
    a.SetHandler(actBlowawayMode, [&tl] { tl.SetMouseMode(TMouseMode::BlowAway); });
}

void TDisplayCommands::WireZoom(QSlider* slider) {
    slider->setRange(10, 40);
    slider->setPageStep(5);
    // The value is set before connecting, so this initial setting does not call ApplyZoom. Later
    // moves apply at once, with no undo step.
    slider->setValue(m_doc.Timeline().PreviousZoom());
    connect(slider, &QSlider::valueChanged, this,
            [this](int position) { m_doc.Timeline().ApplyZoom(position); });
}

// Only these six ticks are refreshed here; the range zoom tick is set by its own handler.
void TDisplayCommands::SyncTicks() {
    TTimeLine& tl = m_doc.Timeline();
    m_actions.SetChecked(actViewLegend, tl.Decorations().LegendVisible());
    m_actions.SetChecked(actGridLines, tl.Graph().Gridlines());
    m_actions.SetChecked(actAutoWrapLabels, tl.Events().AutoWrapLabels());
    m_actions.SetChecked(actShowRealBarHeight, tl.Events().ShowRealBarHeight());
    m_actions.SetChecked(actTransLabels, tl.Events().Settings().TransparentLabels);
    m_actions.SetChecked(actHideOverlappingLabels, tl.Graph().HideOverlappingLabels());
}
