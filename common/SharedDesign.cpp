#include "pages/Design.h"

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Services.h"
#include "kelvora/Settings.h"
#include "pages/Pages.h"
#include "shell/Credit.h"
#include "shell/Module1.h"

namespace kelvora {

std::string WebSiteUrl() { return std::string("http://") + settings::kWebHost; }
std::string MailUrl() { return std::string("mailto:") + settings::kContactMail; }
std::string SubscriptionUrl() {
  return WebSiteUrl() + "/index.php?option=com_content&view=category&layout=blog&id=38&Itemid=64";
}
std::string MailingListUrl() { return WebSiteUrl() + "/videotraining"; }

bool LinkHover(fw::Control& me, const fw::EventArgs&) {
  auto& label = fw::Deref(dynamic_cast<fw::StaticText*>(&me));
  label.setMouseCursor(fw::Cursor::FingerPointer);
  label.setTextColor(kHoverColour);
  return false;
}

bool LinkLeave(fw::Control& me, const fw::EventArgs&) {
  auto& label = fw::Deref(dynamic_cast<fw::StaticText*>(&me));
  label.setMouseCursor(fw::Cursor::Standard);
  label.setTextColor(kLinkColour);
  return false;
}

fw::Handler UrlLinkClick(std::string url) {
  return [url = std::move(url)](fw::Control&, const fw::EventArgs&) {
    fw::ShowURL(url);
    return false;
  };
}

namespace {
fw::StaticText& LabelOf(fw::Control& me) { return fw::Deref(dynamic_cast<fw::StaticText*>(&me)); }
}  // namespace

bool LessonHover(fw::Control& me, const fw::EventArgs&) {
  auto& label = LabelOf(me);
  label.setMouseCursor(fw::Cursor::FingerPointer);
  if (!(label.TextColor() == kLinkColour)) label.setTextColor(kHoverColour);
  return false;
}

bool LessonLeave(fw::Control& me, const fw::EventArgs&) {
  auto& label = LabelOf(me);
  label.setMouseCursor(fw::Cursor::Standard);
  if (!(label.TextColor() == kLinkColour)) label.setTextColor(kLessonColour);
  return false;
}

fw::Handler LessonClick(std::string code, std::int32_t indicePagina) {
  return [code = std::move(code), indicePagina](fw::Control& me, const fw::EventArgs&) {
    auto& label = LabelOf(me);
    label.setTextColor(kLinkColour);
    label.setHelpTag(kVisitedHelpTag);
    PageByIndex(indicePagina).setVisible(false);
    Module1::pagina_attiva = indicePagina;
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
  CreditInstance().Show();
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
