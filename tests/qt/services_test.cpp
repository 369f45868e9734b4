// System services of the Qt backend, the timer control and the image well.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "QtTestSupport.h"
#include "framework/FolderItem.h"
#include "framework/Services.h"
#include "framework/qt/QtPeers.h"

namespace {

using qttest::OpenWindow;
using qttest::TestWindow;

// Adds nothing to the shared Qt fixture. The tests act through the fw layer and read the outcome
// back from Qt, the file system or captured output. Timers fire while a test pumps events with
// QTest::qWait or qWaitFor, or sits in the runtime's own loop.
class ServicesTest : public qttest::QtBackendTest {};

// Hidden on purpose: the timer tests need no visible window, and the image well test paints
// through grab(), which renders a widget that is not on screen.
const fw::PropertyList kHidden = {
    {"Width", 300}, {"Height", 200}, {"Left", 0}, {"Top", 0}, {"Visible", false}};

// Mode 2 repeats. Three actions at a period of 20 ms need about 60 ms, so the 10 s limit matters
// only on a very slow machine.
TEST_F(ServicesTest, RepeatingTimerRunsWhileTheWindowExistsHiddenAndStopsOnClose) {
  int actions = 0;
  auto& window = OpenWindow("Video.Video", kHidden, [&](TestWindow& w) {
    auto& timer = w.New<fw::Timer>("Timer1");
    timer.apply({{"Mode", 2}, {"Period", 20}});
    timer.bind(fw::event::Action, "Timer1_Action", [&](fw::Control&, const fw::EventArgs&) {
      ++actions;
      return false;
    });
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return actions >= 3; }, 10000));  // hidden all along
  window.Close();
  // Read after Close, since more than three actions may have run by then. The 150 ms wait spans
  // seven periods, enough for a surviving timer to move the count.
  const int atClose = actions;
  QTest::qWait(150);
  EXPECT_EQ(actions, atClose);
}

// Both timers share a window and a period, so the single shot arriving shows that timer events
// were being delivered while the Mode 0 timer stayed silent.
TEST_F(ServicesTest, TimerModesOffAndSingleShot) {
  int off = 0, once = 0;
  OpenWindow("Timers.Timers", kHidden, [&](TestWindow& w) {
    auto& a = w.New<fw::Timer>("off");
    a.apply({{"Mode", 0}, {"Period", 10}});
    // The comma operator counts first and then yields false as the handler's result.
    a.bind(fw::event::Action, "off_Action", [&](fw::Control&, const fw::EventArgs&) { return ++off, false; });
    auto& b = w.New<fw::Timer>("once");
    b.apply({{"Mode", 1}, {"Period", 10}});
    b.bind(fw::event::Action, "once_Action",
           [&](fw::Control&, const fw::EventArgs&) { return ++once, false; });
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return once == 1; }, 10000));
  QTest::qWait(150);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(off, 0);
}

// Quit is called from inside a timer handler, while run() is still on the stack. Its argument
// comes back as the result of run().
TEST_F(ServicesTest, QuitEndsTheLoopAndStopsTimers) {
  int actions = 0;
  OpenWindow("Video.Video", kHidden, [&](TestWindow& w) {
    auto& timer = w.New<fw::Timer>("Timer1");
    timer.apply({{"Mode", 2}, {"Period", 10}});
    timer.bind(fw::event::Action, "Timer1_Action", [&](fw::Control&, const fw::EventArgs&) {
      if (++actions == 3) fw::Quit(0);
      return false;
    });
  });
  EXPECT_EQ(fw::Runtime::get().run(), 0);  // returns once the handler quit
  EXPECT_EQ(actions, 3);
  // Pumps events again after the loop has ended: a timer still active at 10 ms would add about ten
  // actions to the three.
  QTest::qWait(100);
  EXPECT_EQ(actions, 3);
}

// The quit request comes from the initialize callback, before any loop exists. It has to be
// remembered until run(), which would otherwise block the test.
TEST_F(ServicesTest, QuitBeforeTheLoopReturnsAtOnce) {
  fw::Runtime::get().initialize([] { fw::Quit(0); });
  EXPECT_EQ(fw::Runtime::get().run(), 0);
}

TEST_F(ServicesTest, ScreensArePrimaryFirst) {
  auto main = backend().screen(0);
  ASSERT_TRUE(main.has_value());
  const QSize primary = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(main->width, primary.width());
  EXPECT_EQ(main->height, primary.height());
  // Indexes start at 0, so the screen count is the first one past the end: with one screen this
  // asks for screen 1. Out of range gives an empty optional.
  EXPECT_FALSE(backend().screen(static_cast<int>(QGuiApplication::screens().size())).has_value());
  EXPECT_FALSE(backend().screen(-1).has_value());
  EXPECT_EQ(fw::Screen(0).Width(), primary.width());
}

TEST_F(ServicesTest, ApplicationPathIsThisExecutable) {
  EXPECT_EQ(backend().applicationPath(),
            std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()));
}

// A stand-in xdg-open on PATH that records its arguments, one a line.
TEST_F(ServicesTest, ShowURLHandsTheWholeUrlToXdgOpenWithoutAShell) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString log = dir.filePath("args.txt");
  QFile script(dir.filePath("xdg-open"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // The arguments go to a .tmp file that is then renamed, so the log appears under its final name
  // only when complete. The wait below checks for existence alone and could otherwise read half a
  // line.
  script.write(
      QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\nmv '%1.tmp' '%1'\n")
          .arg(log)
          .toUtf8());
  // Closing flushes the script and gives up the write handle; Linux refuses to execute a file that
  // is still open for writing.
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", dir.path().toUtf8() + ":" + oldPath);
  // A shell would split this at the spaces and the semicolon and run the parts in $() and
  // backticks. Passed whole, it is one argument and so one line in the log.
  const std::string url = "mailto:info@example.it?subject=Corso TQ4&body=a;b $(touch x) `y`";
  fw::ShowURL(url);
  // Restored before the first assertion that could leave the test, so later tests never inherit
  // the changed PATH.
  qputenv("PATH", oldPath);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }, 10000));
  QFile result(log);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(result.readAll()), QString::fromStdString(url) + "\n");
  // The file that the touch inside the URL would have created, had a shell expanded it.
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("x")));
}

TEST_F(ServicesTest, PicturesLoadAndFitTheirWellCentred) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage red(100, 50, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  ASSERT_TRUE(red.save(dir.filePath("teacher.jpg"), "JPEG", 95));
  QFile junk(dir.filePath("junk.jpg"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // The name ends like a picture's but the content does not decode, so the nil result below
  // depends on the data and not on the extension.
  junk.write("not a picture");
  junk.close();

  auto picture = fw::FolderItem(dir.filePath("teacher.jpg").toStdString()).OpenAsPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 100);
  EXPECT_EQ(picture->Height(), 50);
  EXPECT_EQ(fw::FolderItem(dir.filePath("junk.jpg").toStdString()).OpenAsPicture(), nullptr);
  EXPECT_EQ(fw::FolderItem(dir.filePath("missing.jpg").toStdString()).OpenAsPicture(), nullptr);

  fw::ImageWell* well = nullptr;
  fw::ImageWell* empty = nullptr;
  OpenWindow("Credit.Credit", kHidden, [&](TestWindow& w) {
    well = &w.New<fw::ImageWell>("insegnante");
    well->setImage(picture);
    well->apply({{"Left", 10}, {"Top", 10}, {"Width", 60}, {"Height", 60}});
    empty = &w.New<fw::ImageWell>("vuota");
    empty->setImage(nullptr);
    empty->apply({{"Left", 100}, {"Top", 10}, {"Width", 60}, {"Height", 60}});
  });
  // 100 x 50 in 60 x 60: 60 x 30, rows 15 to 44.
  const QImage shown = fw::qt::WidgetOf(*well)->grab().toImage();
  // Row 30 lies in the middle of the picture, rows 5 and 55 in the white bands above and below it.
  // The tolerance of 16 leaves room for JPEG loss.
  EXPECT_TRUE(qttest::Near(shown.pixelColor(30, 30), QColor(255, 0, 0), 16));
  EXPECT_TRUE(qttest::Near(shown.pixelColor(30, 5), Qt::white, 16));
  EXPECT_TRUE(qttest::Near(shown.pixelColor(30, 55), Qt::white, 16));
  EXPECT_TRUE(qttest::Near(qttest::CentreColor(fw::qt::WidgetOf(*empty)), Qt::white, 0));

  // Taking the image away must repaint the well white, with nothing left of the earlier picture.
  well->setImage(nullptr);
  EXPECT_TRUE(qttest::Near(qttest::CentreColor(fw::qt::WidgetOf(*well)), Qt::white, 0));
}

// A picture's name that leads to no regular file is no picture, at once: reading a device
// (a cover symlinked to /dev/zero) would never end and a FIFO without a writer would block
// the GUI thread.
TEST_F(ServicesTest, APictureThatIsNoRegularFileIsNilAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  ASSERT_EQ(::symlink("/dev/zero", (folder + "/DVDCOVER.JPG").c_str()), 0);
  ASSERT_EQ(::mkfifo((folder + "/teacher.jpg").c_str(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("logo_cvn.jpg"));
  // A read that never ends would fill the memory: the watchdog ends the run instead.
  std::atomic<bool> done{false};
  // Polls 50 times at 100 ms, about 5 s, so a passing test waits at most one step for the join.
  // _Exit skips destructors and exit handlers, which suits a main thread stuck in a read that
  // cannot be unwound.
  std::thread watchdog([&done] {
    for (int i = 0; i < 50 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (done) return;
    std::fprintf(stderr, "a picture that is no regular file was read for 5 s: failed\n");
    std::_Exit(1);
  });
  for (const char* name : {"DVDCOVER.JPG", "teacher.jpg", "logo_cvn.jpg"}) {
    SCOPED_TRACE(name);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(fw::FolderItem(folder + "/" + name).OpenAsPicture(), nullptr);
    // The limit is well below the watchdog's 5 s: a slow refusal is an ordinary failure, and only
    // a read that hangs ends the process. EXPECT is used because returning early would destroy a
    // thread not yet joined, which terminates the program.
    EXPECT_LT(clock.elapsed(), 1000);
  }
  // Must come before the join, or the watchdog would run its full time and end the process.
  done = true;
  watchdog.join();
}

TEST_F(ServicesTest, MsgBoxShowsTheOneTextAndReturnsWhenDismissed) {
  const std::string text = "Video mancante! 0102 - Lezione 02 Creare e gestire le aree di lavoro (9:29)";
  QString shown;
  // Registered before MsgBox, which blocks until the box is dismissed; the callback is what
  // dismisses it. The text is copied out for checking after the call.
  qttest::OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  fw::MsgBox(text);
  EXPECT_EQ(shown, QString::fromStdString(text));
}

TEST_F(ServicesTest, OpenDialogShowsTitlePromptAndFolderAndReturnsTheChoice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("lezione.mov"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  fw::OpenDialog dialog;
  dialog.Title = "Apri";
  dialog.PromptText = "Scegli una lezione";
  dialog.InitialDirectory = fw::FolderItem(dir.path().toStdString());
  QString title, prompt, folder;
  qttest::OnNextModal([&](QWidget* modal) {
    auto* fd = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(fd, nullptr);
    title = fd->windowTitle();
    folder = fd->directory().absolutePath();
    // The prompt is looked up by its text among all the dialog's labels and counts only if
    // visible, so a label that exists but is hidden leaves prompt empty.
    for (auto* label : fd->findChildren<QLabel*>())
      if (label->text() == "Scegli una lezione" && label->isVisible()) prompt = label->text();
    fd->selectFile(dir.filePath("lezione.mov"));
    // accept is protected in QFileDialog, so it is invoked by name through the meta-object.
    QMetaObject::invokeMethod(fd, "accept");
  });
  auto chosen = dialog.ShowModal();
  EXPECT_EQ(title, QString("Apri"));
  EXPECT_EQ(prompt, QString("Scegli una lezione"));
  EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path(), std::filesystem::path(dir.filePath("lezione.mov").toStdString()));

  // The same dialog object is shown a second time; rejecting it gives an empty optional, not the
  // earlier choice.
  qttest::OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_FALSE(dialog.ShowModal().has_value());
}

TEST_F(ServicesTest, UnhandledExceptionIsPrintedShownAndEndsTheRun) {
  QString shown;
  qttest::OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  testing::internal::CaptureStderr();
  // guard catches the exception, so the test goes on after it. The same message must reach both
  // stderr, captured from just before, and the message box.
  fw::Runtime::get().guard([] { throw std::runtime_error("NilObjectException: no control x"); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Unhandled exception: NilObjectException: no control x"), std::string::npos) << err;
  EXPECT_EQ(shown, QString("Unhandled exception: NilObjectException: no control x"));
  // The run is already over at this point, so run() returns the failure status without waiting for
  // events.
  EXPECT_EQ(fw::Runtime::get().run(), fw::kUnhandledExceptionStatus);
}

}  // namespace
