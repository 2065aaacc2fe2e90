#pragma once

#include "engine/EngineHost.h"

#include <QMessageBox>
#include <QObject>

#include <chrono>
#include <functional>

class QWidget;

// The batch (a rename or an undo) that a window runs, if any. While one runs, the user's input
// to the window is held back, Esc asks the batch to stop, the window's events are handled in
// passes at most kEventPassInterval apart, and the close box asks before it stops the batch.
class RunningBatch : public QObject {
    Q_OBJECT

public:
    // window: the window whose batches these are, the parent of their boxes; it must outlive
    // this object.
    explicit RunningBatch(QWidget* window);

    // For its lifetime, a batch runs: the busy cursor, and the window's input held. A batch
    // started from the pass over the events before a rename reads its list (Ctrl+Z there)
    // leaves the rename's state as it found it.
    class Scope {
    public:
        // kind: the rename or the undo, which the close box's question names. stoppable: whether
        // the batch stops when the user asks it to.
        Scope(RunningBatch& batch, EngineHost::Batch kind, bool stoppable);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        RunningBatch& batch_;
        struct {
            bool running;
            bool inputHeld;
            bool stopAsked;
            bool stoppable;
            EngineHost::Batch kind;
        } before_;
    };

    // The clock by which a running batch times its passes over the window's events; a test
    // gives its own.
    std::function<std::chrono::steady_clock::time_point()> BatchClock =
        std::chrono::steady_clock::now;

    // The longest time between two passes over the window's events while a batch runs, not
    // counting the move it waits for.
    static constexpr std::chrono::milliseconds kEventPassInterval{50};

    // Called before each pass over the window's events while a batch runs, so that the window
    // can show what the batch has done before it repaints.
    std::function<void()> BeforePass;

    bool Running() const { return running_; }
    // The one pass before a rename reads its list, which handles the user's input too.
    void ProcessPendingEvents();
    // Handles the waiting events once BatchClock says that kEventPassInterval has passed since
    // the last pass; Esc and the close box have their say there. True once the user asked the
    // batch to stop.
    bool StopRequested();
    // The close box pressed while a batch runs: asks whether to stop the batch after the file it
    // is moving ("Stop renaming after this file?", "Stop the undo after this file?"), or says
    // that it cannot stop.
    void CloseAsked();
    // A box of the window: while a batch runs, it shows the arrow cursor over the box.
    QMessageBox::StandardButton
    ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

protected:
    // While a batch runs, holds back the user's input to the window, and takes Esc as the request
    // to stop it; a box the batch opens gets its input.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    // Whether a batch runs, whether the user's input is held back (not in the one pass over the
    // events before a rename reads the list), whether the user has asked it to stop and whether
    // it can stop, and when the events were last handled.
    bool running_ = false;
    bool inputHeld_ = false;
    bool stopAsked_ = false;
    bool stoppable_ = true;
    EngineHost::Batch kind_ = EngineHost::Batch::Rename;
    std::chrono::steady_clock::time_point lastEventPass_;
};
