#include "shell/App.h"

#include <string>

#include "common/Accessors.h"
#include "shell/Module1.h"
#include "shell/Video.h"

namespace kelvora {

namespace FileTypes1 {

std::unique_ptr<fw::FileType> pQuicktime;

void Initialize() {
  pQuicktime = std::make_unique<fw::FileType>();
  pQuicktime->setName("video/quicktime");
  pQuicktime->setExtensions(".moov;.mov;.qt;.mqv");
  pQuicktime->setMacType("MooV");
  pQuicktime->setMacCreator("TVOD");
  pQuicktime->toString();  // converting registers the type; its name is not needed
}

}  // namespace FileTypes1

namespace {

void InitFileTypes() { FileTypes1::Initialize(); }

void NewAppInstance() { fw::Runtime::get().registerApp(std::make_unique<App>()); }

void ApplicationAddMenuHandlers() {}

// Page 1 (Menu) is the default window; it is built hidden and the Open event replaces it.
void MakeDefaultView() { PageByIndex(0); }

}  // namespace

void Startup() {
  // Plug-in controls need no registration or entry-point lookup: the framework implements
  // every control kind itself.
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
  MakeDefaultView();
}

void App::Event_Open() {
  const std::int32_t width = fw::Screen(0).Width();
  // The height is not asked for when the width already fails.
  if (width < 1024 || fw::Screen(0).Height() < 768) {
    const std::int32_t shownWidth = fw::Screen(0).Width();
    const std::int32_t shownHeight = fw::Screen(0).Height();
    fw::MsgBox("La risoluzione di questo schermo è di " + std::to_string(shownWidth) + " x " +
               std::to_string(shownHeight) +
               " punti - Per vedere correttamente i video di questo corso bisogna impostare la "
               "risoluzione dello schermo almeno a 1024 x 768 punti.");
    fw::Quit(1);  // a failed end, not a success
  }

  VideoInstance().Close();
  PageByIndex(0).Close();  // Menu
  PageByIndex(1).Close();  // Menu1

  // Each step takes its window afresh: the first builds a new hidden one.
  PageByIndex(0).setWidth(1000);
  PageByIndex(0).setHeight(700);
  PageByIndex(0).setLeft(CentreOffset(fw::Screen(0).Width() - 1000));
  PageByIndex(0).setTop(CentreOffset(fw::Screen(0).Height() - 700));
  VideoInstance().setWidth(1000);
  VideoInstance().setHeight(700);
  VideoInstance().setLeft(CentreOffset(fw::Screen(0).Width() - 1000));
  VideoInstance().setTop(CentreOffset(fw::Screen(0).Height() - 700));

  if (!fw::QuickTimeInstalled()) {
    fw::Beep();
    fw::MsgBox(
        "QuickTime non è installato! Installare QuickTime Player per poter vedere le lezioni. (Utenti "
        "Windows: trovate QuickTime Player anche nel DVD ROM)");
    fw::Quit(1);
  }

  Module1::EseguiVideo("_0", "Presentazione");
}

}  // namespace kelvora
