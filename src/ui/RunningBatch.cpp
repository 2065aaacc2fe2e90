/*
 * Holds back the user's input while a batch runs and turns Esc or a confirmed close into a stop
 * request. A Scope sets the state and installs the object as an event filter on the application.
 * The batch then calls StopRequested, which now and then handles the waiting events; during such a
 * pass eventFilter or CloseAsked may set stopAsked_. That request is only a flag, which takes
 * effect when the batch's code acts on the returned value.
 */
#include "ui/RunningBatch.h"

#include "ui/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

namespace {

// The events by which the user acts on a window.
bool IsUserInput(QEvent::Type type)
{
    // Types not listed, such as paint, timer and close events, still get through during a batch,
    // so the window can repaint and be asked to close.
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Whether watched is the box open over the window, or a part of it.
bool InModalBox(QObject* watched)
{
    const QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
        return false;
    }
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
        return widget == box || box->isAncestorOf(widget);
    }
    // Qt delivers input to the box's QWindow before it reaches a widget, so that object must pass
    // too, or the box would get no clicks or keys.
    return watched == box->windowHandle();
}

} // namespace

RunningBatch::RunningBatch(QWidget* window) : window_(window) {}

// before_ copies the flags before the body overwrites them, so a nested batch starts without a
// stop request and the outer batch gets its own back.
RunningBatch::Scope::Scope(RunningBatch& batch, EngineHost::Batch kind, bool stoppable)
    : batch_(batch), before_{batch.running_, batch.inputHeld_, batch.stopAsked_, batch.stoppable_,
                             batch.kind_}
{
    batch_.running_ = true;
    batch_.stoppable_ = stoppable;
    batch_.kind_ = kind;
    batch_.inputHeld_ = true;
    batch_.stopAsked_ = false;
    batch_.lastEventPass_ = batch_.BatchClock();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Installing the same filter again does not make it run twice, so nested scopes need no check
    // here.
    QCoreApplication::instance()->installEventFilter(&batch_);
}

RunningBatch::Scope::~Scope()
{
    // Only the outermost scope removes the filter; otherwise the end of a nested batch would let
    // input through to the outer one.
    if (!before_.running) {
        QCoreApplication::instance()->removeEventFilter(&batch_);
    }
    QGuiApplication::restoreOverrideCursor();
    batch_.running_ = before_.running;
    batch_.inputHeld_ = before_.inputHeld;
    batch_.stopAsked_ = before_.stopAsked;
    batch_.stoppable_ = before_.stoppable;
    batch_.kind_ = before_.kind;
}

void RunningBatch::ProcessPendingEvents()
{
    const QScopedValueRollback<bool> inputPasses(inputHeld_, false);
    QCoreApplication::processEvents();
}

bool RunningBatch::StopRequested()
{
    const std::chrono::steady_clock::time_point now = BatchClock();
    // After a pass at 100 ms, a call at 149 ms handles no events and one at 150 ms does.
    if (now - lastEventPass_ >= kEventPassInterval) {
        lastEventPass_ = now;
        if (BeforePass) {
            BeforePass();
        }
        QCoreApplication::processEvents();
    }
    return stopAsked_;
}

void RunningBatch::CloseAsked()
{
    if (!stoppable_) {
        //: The answer to closing the window while files are renumbered.
        ShowBox(QMessageBox::Information, "Numerant",
                tr("Renumbering cannot stop halfway. Close the window when it has finished."),
                QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QString question;
    if (kind_ == EngineHost::Batch::Undo) {
        //: Asked when the window is closed while an undo gives files their old names back.
        question = tr("Stop the undo after this file?");
    } else {
        //: Asked when the window is closed while files are renamed.
        question = tr("Stop renaming after this file?");
    }
    // Once a stop is requested, closing again opens no second question. No is the default, so a
    // stray Enter does not stop the batch.
    if (!stopAsked_ &&
        ShowBox(QMessageBox::Question, "Numerant", question, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes) {
        stopAsked_ = true;
    }
}

QMessageBox::StandardButton RunningBatch::ShowBox(QMessageBox::Icon icon, const QString& caption,
                                                  const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    if (running_) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    // Override cursors form a stack, so the arrow must come off once the box closes to show the
    // busy cursor again.
    const auto restoreCursor = qScopeGuard([this] {
        if (running_) {
            QGuiApplication::restoreOverrideCursor();
        }
    });
    return MessageBox::show(window_, icon, caption, text, buttons, defaultButton);
}

bool RunningBatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!inputHeld_ || !IsUserInput(event->type()) || InModalBox(watched)) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stopAsked_ = true;
    }
    return true;
}
