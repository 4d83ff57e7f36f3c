# Installs the game into a fresh prefix and checks the tree a desktop expects, then starts the
# installed game from there: it must read the assets installed beside it.
# cmake -DBUILD=... -DPREFIX=... [-DAPPSTREAMCLI=...] -P InstallTree.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install ended with ${result}")
endif()
set(id io.github.bouncewick.Bouncewick)
foreach(file
        bin/bouncewick
        share/applications/${id}.desktop
        share/metainfo/${id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${id}.svg
        share/icons/hicolor/64x64/apps/${id}.png
        share/icons/hicolor/128x128/apps/${id}.png
        share/icons/hicolor/256x256/apps/${id}.png
        share/bouncewick/symbols/shell/Root.json
        share/bouncewick/sounds/Click.ogg
        share/bouncewick/art/manifest.json)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "the installation lacks ${file}")
    endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/64x64/apps/${id}.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the 64 px icon is not a PNG file")
endif()
if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
            "${PREFIX}/share/metainfo/${id}.metainfo.xml"
        RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli finds the metainfo wanting:\n${said}")
    endif()
endif()

set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(shot "${PREFIX}/shot.png")
execute_process(
    COMMAND "${PREFIX}/bin/bouncewick" --userdir "${PREFIX}/user" --ticks 1 --screenshot "${shot}"
    RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT EXISTS "${shot}")
    message(FATAL_ERROR "the installed game ended with ${result} and no screenshot:\n${said}")
endif()

# Without its installed root layout the game must say so, naming the installed folder.
file(REMOVE "${PREFIX}/share/bouncewick/symbols/shell/Root.json")
execute_process(COMMAND "${PREFIX}/bin/bouncewick" --userdir "${PREFIX}/user" --ticks 1
    RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 2 OR NOT said MATCHES "${PREFIX}/share/bouncewick/symbols")
    message(FATAL_ERROR "the installed game did not read its installed assets (${result}):\n${said}")
endif()
