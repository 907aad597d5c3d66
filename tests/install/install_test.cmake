# cmake --install into a scratch prefix, then the installed game, started from
# "/", must find its data there and pass a replay. A lone copy of the program,
# with no data anywhere near it, must say where it looked.
#   cmake -DBUILD=<build dir> -DREPLAY=<script> -P install_test.cmake
set(prefix ${BUILD}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()
set(id io.github.velmora.Velmora)
foreach(file bin/velmora share/velmora/data/tmx/MAP_VELMORA.txt share/applications/${id}.desktop
             share/metainfo/${id}.metainfo.xml share/icons/hicolor/scalable/apps/${id}.svg
             share/icons/hicolor/48x48/apps/${id}.png share/icons/hicolor/64x64/apps/${id}.png
             share/icons/hicolor/128x128/apps/${id}.png share/icons/hicolor/256x256/apps/${id}.png
             share/man/man6/velmora.6 share/doc/velmora/LICENSE share/doc/velmora/copyright)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

# The desktop entry and the metainfo as distributions check them (the
# validators come with desktop-file-utils and appstream, which setup installs).
foreach(check "desktop-file-validate;${prefix}/share/applications/${id}.desktop"
              "appstreamcli;validate;--no-net;--explain;${prefix}/share/metainfo/${id}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)(E|W):|error|warning")
    list(GET check 0 program)
    message(FATAL_ERROR "${program} finds fault with the installed files (${result}):\n${output}")
  endif()
endforeach()

set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${prefix}/bin/velmora --headless --replay ${REPLAY}
                WORKING_DIRECTORY / RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game run from / ended with ${result}:\n${output}")
endif()

if(EXISTS ${CMAKE_INSTALL_PREFIX}/share/velmora/data)
  message(STATUS "an installed copy in ${CMAKE_INSTALL_PREFIX}: the lone-program check is skipped")
  return()
endif()
set(lone ${BUILD}/install-lone/bin)
file(REMOVE_RECURSE ${BUILD}/install-lone)
file(MAKE_DIRECTORY ${lone})
file(COPY ${prefix}/bin/velmora DESTINATION ${lone})
execute_process(COMMAND ${lone}/velmora --headless --replay ${REPLAY}
                WORKING_DIRECTORY / RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "cannot find the game's data folder; looked in:\n  ${lone}/data\n")
  message(FATAL_ERROR "a lone program should name where it looked (status ${result}):\n${output}")
endif()
