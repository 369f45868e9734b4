# Build-time texts of the disc: the maker's addresses and names. Nothing changes them at
# run time. The defaults reach no real third party (reserved .example names, invented people).
set(KELVORA_WEB_HOST "www.kelvora.example" CACHE STRING "Web host: no scheme, no trailing slash")
set(KELVORA_CONTACT_MAIL "info@kelvora.example" CACHE STRING "Contact mail address")
set(KELVORA_COPYRIGHT "(c) 2010 Edizioni Kelvora" CACHE STRING "Copyright notice of the player window")
set(KELVORA_IMPRINT "Edizioni Kelvora" CACHE STRING "Imprint name (credits window title)")

# Lines are joined by CR, as the labels take them.
set(_credits
  "Supplemento editoriale DVD-ROM allegato alla rivista"
  "ORVANTIA"
  "Registrazione Tribunale di Borgoleto n. 000 del 01/01/2000"
  ""
  "Direttore responsabile: Ilario Venturini"
  "Direttore editoriale: Marta Scolari"
  ""
  "Redazione, amministrazione, direzione:"
  "Edizioni Kelvora S.r.l. - Via delle Rondini 12 - 00000 Borgoleto"
  "Tel. 000 0000000 - Fax 000 0000001"
  "E-mail: ${KELVORA_CONTACT_MAIL}"
  "${KELVORA_WEB_HOST}"
  ""
  "Copyright (c) 2010 Edizioni Kelvora - Tutti i diritti riservati"
  ""
  "Tutti i marchi citati appartengono ai legittimi proprietari")
string(REPLACE ";" "\\r" _credits_joined "${_credits}")
# Not cached: it follows the mail address and web host; -DKELVORA_CREDITS_TEXT=... replaces it.
if(NOT KELVORA_CREDITS_TEXT)
  set(KELVORA_CREDITS_TEXT "${_credits_joined}")
endif()

set(_teacher
  "Il videocorso è stato diretto e realizzato da:"
  ""
  "Dario Lanfranchi"
  ""
  "Esperto di Trameda TQ4 e dei programmi"
  "di impaginazione e di disegno vettoriale."
  ""
  "Docente presso le Edizioni Kelvora dal 2001,"
  "insegna grafica ed elaborazione delle immagini."
  ""
  "Nel campo multimediale ha realizzato oltre"
  "trenta video tutorial su Trameda.")
string(REPLACE ";" "\\r" _teacher_joined "${_teacher}")
if(NOT KELVORA_TEACHER_TEXT)
  set(KELVORA_TEACHER_TEXT "${_teacher_joined}")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/Settings.h.in ${CMAKE_BINARY_DIR}/generated/kelvora/Settings.h @ONLY)
