# The desktop install: the program, the files it reads at run time, and with the window its desktop
# entry, icons and store listing; `cpack -G DEB` in the release build packs the same as a .deb.
include(GNUInstallDirs)

set(IA_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/idle-armory)
# The program finds its installed files from where it runs, so the install can move with its prefix.
file(RELATIVE_PATH IA_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/idle-armory)
target_compile_definitions(engine PRIVATE IA_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
                                          IA_DATA_FROM_PROGRAM="${IA_DATA_FROM_PROGRAM}")

install(TARGETS idle-armory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/settings.json DESTINATION ${IA_INSTALL_DATA_DIR})

# The game's own version and identifiers, so the package and the listing say what the game says.
file(STRINGS src/engine/application.h IA_VERSION_LINE REGEX "version = \"[0-9.]+\"")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" IA_VERSION "${IA_VERSION_LINE}")
if(NOT IA_VERSION)
  message(FATAL_ERROR "No version found in src/engine/application.h")
endif()
file(READ data/settings.json IA_SETTINGS_JSON)
string(JSON IA_APP_ID GET "${IA_SETTINGS_JSON}" app_id)
string(JSON IA_SUPPORT_EMAIL GET "${IA_SETTINGS_JSON}" support_email)
set(IA_DEVELOPER "Vornak")
set(IA_RELEASE_DATE "2027-01-04")
# A store listing needs addresses; the screenshots are looked for under the homepage.
set(IA_HOMEPAGE_URL "https://vornak.example/idle-armory" CACHE STRING "The game's homepage, for the store listing")
set(IA_SCREENSHOT_URL "${IA_HOMEPAGE_URL}/screenshots" CACHE STRING "Where docs/screenshots/ is published")

if(IA_DESKTOP)
  install(FILES packaging/idle-armory.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The icon is drawn by the game's own art at build time, in every size desktops look for.
  add_executable(idle-armory-icons tools/icon_maker/main.cpp tools/icon_maker/app_icon.cpp)
  target_link_libraries(idle-armory-icons PRIVATE desktop)
  set(IA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  set(IA_ICON_FILES)
  foreach(size 16 32 48 64 128 256 512)
    list(APPEND IA_ICON_FILES ${IA_ICON_DIR}/${size}x${size}/apps/idle-armory.png)
  endforeach()
  add_custom_command(OUTPUT ${IA_ICON_FILES}
    COMMAND idle-armory-icons ${IA_ICON_DIR}
    DEPENDS idle-armory-icons
    COMMENT "Drawing the program's icons")
  add_custom_target(idle-armory-icon-files ALL DEPENDS ${IA_ICON_FILES})
  install(DIRECTORY ${IA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

  # The listing's screenshots: file in docs/screenshots/ and caption.
  set(IA_SCREENSHOTS
    "board|The board: merge a weapon onto its twin"
    "shop|The weapon shop"
    "upgrades|Upgrades that make every weapon earn more"
    "collection|The collection of every weapon found"
    "tanks|Prestige: tanks make every restart stronger")
  set(IA_SCREENSHOTS_XML "")
  set(type " type=\"default\"")
  foreach(entry ${IA_SCREENSHOTS})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 caption)
    set(png ${CMAKE_SOURCE_DIR}/docs/screenshots/${name}.png)
    if(NOT EXISTS ${png})
      message(FATAL_ERROR "The listing's screenshot ${png} is missing")
    endif()
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    file(READ ${png} width_hex OFFSET 16 LIMIT 4 HEX)
    file(READ ${png} height_hex OFFSET 20 LIMIT 4 HEX)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    string(APPEND IA_SCREENSHOTS_XML
      "    <screenshot${type}>\n"
      "      <caption>${caption}</caption>\n"
      "      <image type=\"source\" width=\"${width}\" height=\"${height}\">${IA_SCREENSHOT_URL}/${name}.png</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  set(IA_METAINFO ${CMAKE_BINARY_DIR}/${IA_APP_ID}.metainfo.xml)
  configure_file(packaging/metainfo.xml.in ${IA_METAINFO} @ONLY)
  install(FILES ${IA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

if(TARGET idle_armory_tests)
  # The install test installs this very build tree.
  if(TARGET idle-armory-icon-files)
    add_dependencies(idle_armory_tests idle-armory-icon-files)
  endif()
  target_compile_definitions(idle_armory_tests PRIVATE IA_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                       IA_CMAKE_COMMAND="${CMAKE_COMMAND}")
endif()

set(CPACK_PACKAGE_NAME idle-armory)
set(CPACK_PACKAGE_VERSION ${IA_VERSION})
set(CPACK_PACKAGE_VENDOR ${IA_DEVELOPER})
set(CPACK_PACKAGE_CONTACT "${IA_DEVELOPER} <${IA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "An idle merge game about weapons")
set(CPACK_PACKAGE_HOMEPAGE_URL ${IA_HOMEPAGE_URL})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries come from dpkg-shlibdeps; the font and the programs the game starts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fontconfig, libnotify-bin, xdg-user-dirs")
include(CPack)
