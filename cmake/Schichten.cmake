# The layers of the sources, written once: CMakeLists.txt splits the targets with
# it, and cmake/Pruefen.cmake (run by `make test`) checks the includes with it.
#
# Qt side (tessaril_ui): everything below src/platform, src/widgets and src/app;
# the windows (files named frm*, form*, GLOTTO*, GLottoneu*); files whose name ends
# in Qt or Widget (.cpp/.h). Everything else below src/ is the engine
# (tessaril_engine) and includes no Qt header.
#
# Includes: a file below src/<folder>/ includes core/, platform/, widgets/,
# listview/ and its own folder; the lower layers less (core: core/ only;
# platform: core/ and platform/; widgets: and widgets/; listview: and listview/);
# src/app includes anything. So a subsystem never includes another subsystem or the
# menu's class (src/menu/); it reaches the menu through platform/Menue.h.

# Sets `ergebnis` to "ui" or "engine" for a path below src/ (absolute, or relative
# to src/ like "stats/frequency/frmSTAT1.cpp").
function(tessaril_seite datei ergebnis)
  get_filename_component(name "${datei}" NAME)
  if("/${datei}" MATCHES "/(src/)?(platform|widgets|app)/" OR name MATCHES "^(frm|form|GLOTTO|GLottoneu)"
     OR name MATCHES "(Qt|Widget)\\.(cpp|h)$")
    set(${ergebnis} ui PARENT_SCOPE)
  else()
    set(${ergebnis} engine PARENT_SCOPE)
  endif()
endfunction()

# Sets `ergebnis` to the list of folder prefixes (relative to src/, with a trailing
# "/") that a file in `ordner` (relative to src/, e.g. "stats/frequency") may include;
# "*" means any.
function(tessaril_erlaubt ordner ergebnis)
  string(REGEX REPLACE "/.*" "" oben "${ordner}")
  if(oben STREQUAL "core")
    set(r core/)
  elseif(oben STREQUAL "platform")
    set(r core/ platform/)
  elseif(oben STREQUAL "widgets")
    set(r core/ platform/ widgets/)
  elseif(oben STREQUAL "listview")
    set(r core/ platform/ widgets/ listview/)
  elseif(oben STREQUAL "app")
    set(r "*")
  else()
    set(r core/ platform/ widgets/ listview/ "${ordner}/")
  endif()
  set(${ergebnis} "${r}" PARENT_SCOPE)
endfunction()
