# Installs the build into PREFIX and checks what lands where; run by CTest
# with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/talveron
  bin/talveron-check
  bin/talveron-planner
  share/talveron/talveron.amf
  share/talveron/1100.SCN
  share/talveron/1450.SCN
  share/talveron/1250.SCN
  share/talveron/1520.SCN
  share/talveron/1100.txt
  share/talveron/1250.txt
  share/talveron/1450.txt
  share/talveron/1520.txt
  share/applications/org.talveron.Talveron.desktop
  share/metainfo/org.talveron.Talveron.metainfo.xml
  share/man/man6/talveron.6
  share/doc/talveron/help/index.html
  share/doc/talveron/help/about.html
  share/icons/hicolor/scalable/apps/talveron.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/talveron.png)
endforeach()
set(missing "")
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()
foreach(program talveron talveron-check talveron-planner)
  execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
endforeach()

# The validators, where they are installed (the Makefile's packages bring them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/org.talveron.Talveron.desktop
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(result OR out)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not found; desktop entry not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${PREFIX}/share/metainfo/org.talveron.Talveron.metainfo.xml
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(result)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
  endif()
else()
  message(STATUS "appstreamcli not found; metadata not validated")
endif()

# The installed program started from a folder without data sets up the
# player's game folder from the installed data, found beside the program
# (the scratch prefix is not the one it was configured for), and keeps
# running with the start-up dialog open.
set(home ${PREFIX}/home)
file(MAKE_DIRECTORY ${home}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${home}/data
                        timeout 5 ${PREFIX}/bin/talveron
                WORKING_DIRECTORY ${home}/elsewhere RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 124)
  message(FATAL_ERROR "the installed talveron ended by itself (${result}) instead of waiting at its start-up dialog")
endif()
foreach(name talveron.amf 1100.SCN 1250.SCN 1450.SCN 1520.SCN 1100.txt 1450.txt)
  if(NOT EXISTS ${home}/data/talveron/${name})
    message(FATAL_ERROR "the game folder lacks ${name}")
  endif()
endforeach()
message(STATUS "install layout checked in ${PREFIX}")
