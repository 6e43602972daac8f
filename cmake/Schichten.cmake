# The layers of the sources, written once: CMakeLists.txt splits the targets with
# it, and cmake/Pruefen.cmake (run by `make test`) checks the includes with it.
#
# Qt side (tessaril_ui): everything below src/platform, src/widgets and src/app;
# the windows (files named frm*, form*, GLOTTO*, GLottoneu*); files whose name ends
# in Qt or Widget (.cpp/.h), wherever they live. Everything else below src/ is the
# engine (tessaril_engine) and includes no Qt header.
#
# Includes: a file below src/<folder>/ includes core/, platform/, widgets/,
# listview/, the files of its own folder and, in a nested folder, the files of the
# folders it sits in (tips/timetravel/ includes tips/, never the reverse, never a
# sibling such as another folder below tips/). The lower layers include less:
# platform: core/ and platform/; widgets: and widgets/; listview: and listview/;
# src/app includes anything. So a subsystem never includes another subsystem or the
# menu's class (src/menu/); it reaches the menu through platform/Menue.h.
#
# core/ is split into rooms, each including only core: core/kit (formats, text,
# files, dates, combinatorics) includes only core/kit; core/draws (the draw history
# and its loaders) includes core/kit and core/draws; every other room (core/stats,
# core/search, core/systems, core/tips) includes core/kit, core/draws and itself.
# No file lies directly in src/core/.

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

# Sets `ergebnis` to what a file in `ordner` (relative to src/, e.g. "stats/frequency")
# may include, as a list of folders relative to src/: "x/" is the folder x and every
# folder below it, "x/*" the files directly in x only; "*" means anything.
function(tessaril_erlaubt ordner ergebnis)
  string(REGEX REPLACE "/.*" "" oben "${ordner}")
  if(ordner STREQUAL "core/kit")
    set(r core/kit/)
  elseif(ordner STREQUAL "core/draws")
    set(r core/kit/ core/draws/)
  elseif(oben STREQUAL "core")
    set(r core/kit/ core/draws/ "${ordner}/")
  elseif(oben STREQUAL "platform")
    set(r core/ platform/)
  elseif(oben STREQUAL "widgets")
    set(r core/ platform/ widgets/)
  elseif(oben STREQUAL "listview")
    set(r core/ platform/ widgets/ listview/)
  elseif(oben STREQUAL "app")
    set(r "*")
  else()
    # The own folder and each folder it sits in, their files only.
    set(r core/ platform/ widgets/ listview/)
    set(o "${ordner}")
    while(NOT o STREQUAL "")
      list(APPEND r "${o}/*")
      if(NOT o MATCHES "/")
        break()
      endif()
      string(REGEX REPLACE "/[^/]*$" "" o "${o}")
    endwhile()
  endif()
  set(${ergebnis} "${r}" PARENT_SCOPE)
endfunction()

# Sets `ergebnis` to TRUE when `ziel` (an include path relative to src/) lies where
# the list `erlaubt` of tessaril_erlaubt allows, else FALSE.
function(tessaril_darf erlaubt ziel ergebnis)
  get_filename_component(zielordner "${ziel}" DIRECTORY)
  foreach(p IN LISTS erlaubt)
    if(p STREQUAL "*")
      set(${ergebnis} TRUE PARENT_SCOPE)
      return()
    elseif(p MATCHES "^(.*)/\\*$")
      if(zielordner STREQUAL CMAKE_MATCH_1)
        set(${ergebnis} TRUE PARENT_SCOPE)
        return()
      endif()
    else()
      string(FIND "${ziel}" "${p}" pos)
      if(pos EQUAL 0)
        set(${ergebnis} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${ergebnis} FALSE PARENT_SCOPE)
endfunction()
