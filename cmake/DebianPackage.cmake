# The Debian packages of the install rules: cmake --build <build folder> --target package.
# Two packages, so that scripts and headless machines need no Qt: tesvo-cli (the component
# cli: tesvo-cli, the shipped tesvo.ini, its manual page and bash completion) and tesvo (the
# component gui: the window, Help.txt, the menu entry, the icons), which depends on the first
# and on the Japanese font its texts need. The shipped data files sit in /usr/share/tesvo;
# the programs find them there from /usr/bin (app/SettingsPath.h). Each package carries its
# copyright file and changelog; the programs are stripped, their symbols go to -dbgsym
# packages. The library dependencies come from dpkg-shlibdeps.
set(TESVO_DEBIAN_SOURCE ${PROJECT_SOURCE_DIR}/packaging/debian)
set(TESVO_DEBIAN_STAGE ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${TESVO_DEBIAN_STAGE})

find_program(TESVO_GZIP gzip REQUIRED)
# gzip -9n: the most compression and no name or time stamp, so the same text gives the same
# bytes, as Debian's policy asks for manual pages and changelogs.
function(tesvo_debian_gzip source target)
  execute_process(COMMAND ${TESVO_GZIP} -9n -c ${source} OUTPUT_FILE ${target}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${source} failed (${status})")
  endif()
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${TESVO_DEBIAN_SOURCE}/tesvo-cli.1.in ${TESVO_DEBIAN_SOURCE}/tesvo.1.in
  ${TESVO_DEBIAN_SOURCE}/changelog)
foreach(page tesvo-cli tesvo)
  configure_file(${TESVO_DEBIAN_SOURCE}/${page}.1.in ${TESVO_DEBIAN_STAGE}/${page}.1 @ONLY)
  tesvo_debian_gzip(${TESVO_DEBIAN_STAGE}/${page}.1 ${TESVO_DEBIAN_STAGE}/${page}.1.gz)
endforeach()
tesvo_debian_gzip(${TESVO_DEBIAN_SOURCE}/changelog ${TESVO_DEBIAN_STAGE}/changelog.gz)

install(FILES ${TESVO_DEBIAN_STAGE}/tesvo-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES ${TESVO_DEBIAN_SOURCE}/tesvo-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tesvo-cli
        COMPONENT cli)
install(FILES ${TESVO_DEBIAN_SOURCE}/copyright ${TESVO_DEBIAN_STAGE}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tesvo-cli COMPONENT cli)
if(TESVO_GUI)
  install(FILES ${TESVO_DEBIAN_STAGE}/tesvo.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT gui)
  install(FILES ${TESVO_DEBIAN_SOURCE}/copyright ${TESVO_DEBIAN_STAGE}/changelog.gz README.md
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tesvo COMPONENT gui)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Seed 1567a06c maintainers <maintainers@users.noreply.c-seed-1567a06c.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TESVO_GUI)
  list(APPEND CPACK_COMPONENTS_ALL gui)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE tesvo)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gputils")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME tesvo-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "PIC16 flash microcontroller programmer, command line\ntesvo-cli reads, writes, verifies and erases PIC16 flash microcontrollers\nthrough a simple ICSP programmer on a parallel or serial port, converts Intel\nHEX files and explains configuration words. To use the port, join the group\nlp (parallel) or dialout (serial); tesvo-cli doctor tells what else stands\nin the way.")

set(CPACK_DEBIAN_GUI_PACKAGE_NAME tesvo)
set(CPACK_DEBIAN_GUI_PACKAGE_SECTION electronics)
# The window's texts are Japanese: without a Japanese font they show as boxes.
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "tesvo-cli (= ${PROJECT_VERSION}), fonts-ipafont-gothic")
set(CPACK_COMPONENT_GUI_DESCRIPTION
    "PIC16 flash microcontroller programmer, window\nTesvo reads, writes, verifies and erases PIC16 flash microcontrollers\nthrough a simple ICSP programmer on a parallel or serial port. It opens and\nsaves Intel HEX files, shows the chip's memory as editable hex dumps and edits\nthe configuration word of each chip family. Its texts are in Japanese.")
include(CPack)
