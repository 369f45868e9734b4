#include "pages/PageHandlers.h"

#include "common/Accessors.h"
#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Services.h"

namespace kelvora {

namespace {
fw::StaticText& LabelOf(fw::Control& me) { return fw::Deref(dynamic_cast<fw::StaticText*>(&me)); }
}  // namespace

bool LessonHover(fw::Control& me, const fw::EventArgs&) {
  auto& label = LabelOf(me);
  label.setMouseCursor(fw::Cursor::FingerPointer);
  if (!(label.TextColor() == kLinkColor)) label.setTextColor(kHoverColor);
  return false;
}

bool LessonLeave(fw::Control& me, const fw::EventArgs&) {
  auto& label = LabelOf(me);
  label.setMouseCursor(fw::Cursor::Standard);
  if (!(label.TextColor() == kLinkColor)) label.setTextColor(kLessonColor);
  return false;
}

fw::Handler LessonClick(std::string code, std::int32_t indice_pagina) {
  return [code = std::move(code), indice_pagina](fw::Control& me, const fw::EventArgs&) {
    auto& label = LabelOf(me);
    label.setTextColor(kLinkColor);
    label.setHelpTag(kVisitedHelpTag);
    PageByIndex(indice_pagina).setVisible(false);
    Module1::pagina_attiva = indice_pagina;
    // Read only now: the player gets the text as the label holds it after the page is gone.
    Module1::EseguiVideo(code, label.Text());
    return false;
  };
}

fw::Handler PageLinkClick(std::int32_t targetIndice, std::int32_t ownIndice) {
  return [targetIndice, ownIndice](fw::Control&, const fw::EventArgs&) {
    // No window reference is kept between steps: each step asks the accessors again.
    {
      fw::Window& target = PageByIndex(targetIndice);
      target.setLeft(PageByIndex(ownIndice).Left());
    }
    {
      fw::Window& target = PageByIndex(targetIndice);
      target.setTop(PageByIndex(ownIndice).Top());
    }
    PageByIndex(ownIndice).setVisible(false);
    PageByIndex(targetIndice).setVisible(true);
    return false;
  };
}

bool RedazioneMouseDown(fw::Control&, const fw::EventArgs&) {
  CreditsWindow().Show();
  return false;
}

bool EsploraDvdMouseDown(fw::Control&, const fw::EventArgs&) {
  fw::OpenDialog dialog;
  dialog.Title = "Title Property";
  dialog.PromptText = "Prompt Text";
  dialog.InitialDirectory = fw::GetFolderItem("", 0);
  (void)dialog.ShowModal();  // whatever the user picks, nothing is done with it
  return false;
}

bool BtnEsciAction(fw::Control&, const fw::EventArgs&) { fw::Quit(0); }

}  // namespace kelvora
