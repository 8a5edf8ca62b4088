cmake_minimum_required(VERSION 3.25)
# Builds the packages with cpack into WORK, runs lintian on them, installs both with dpkg into
# a scratch root (its own dpkg database, no maintainer scripts run) and checks what the menu
# entry and the programs need: the window where Exec and Path point, the shipped tesvo.ini and
# the guides (Help.txt, Help-en.txt, headed as the window's Linux caption) in /usr/share/tesvo,
# the icon in the icon theme, the dependencies (no Qt for
# tesvo-cli), the debug-symbol packages, the manual pages and completion, the version, the
# real backend in tesvo.ini, and a tesvo-cli that finds that file from /usr/bin.
# Inputs: BUILD_DIR, WORK, DPKG, DPKG_DEB, LINTIAN.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# check(<message> <condition>...): fails with the message unless the condition holds.
macro(check why)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${why}")
  endif()
endmacro()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out")
file(GLOB debs "${WORK}/out/*.deb")
file(GLOB ddebs "${WORK}/out/*.ddeb")
list(LENGTH debs count)
check("expected the packages tesvo and tesvo-cli, found: ${debs}" count EQUAL 2)
foreach(name tesvo tesvo-cli)
  file(GLOB deb "${WORK}/out/${name}_*.deb")
  check("no package ${name} among ${debs}" deb)
  set(deb_${name} "${deb}")
  file(GLOB ddeb "${WORK}/out/${name}-dbgsym_*.ddeb")
  check("no debug symbols package for ${name} among ${ddebs}" ddeb)
endforeach()

run("${DPKG_DEB}" --field "${deb_tesvo-cli}" Package Depends)
set(fields "${output}")
foreach(library libc6 "libstdc[+][+]6")
  check("${library} missing from tesvo-cli's dependencies: ${fields}"
        fields MATCHES "Depends:.*${library}")
endforeach()
check("tesvo-cli must install without Qt: ${fields}" NOT fields MATCHES "qt")

run("${DPKG_DEB}" --field "${deb_tesvo}" Version)
string(STRIP "${output}" version)
run("${DPKG_DEB}" --field "${deb_tesvo}" Depends)
set(fields "${output}")
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 "tesvo-cli [(]= ${version}[)]"
                   fonts-ipafont-gothic)
  check("${dependency} missing from tesvo's dependencies: ${fields}"
        fields MATCHES "${dependency}")
endforeach()

# lintian: an error fails the test, and so does a warning, since the packages have none.
execute_process(COMMAND "${LINTIAN}" --no-cfg --fail-on error,warning ${debs}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
check("lintian (${status}):\n${out}\n${err}" status EQUAL 0)

# dpkg on a root of its own: an empty database, the packages' files unpacked under it. Only
# root may hand the files to root, as dpkg does; any other user unpacks the files alone.
set(root "${WORK}/root")
run(id -u)
if(output MATCHES "^0")
  file(MAKE_DIRECTORY "${root}/var/lib/dpkg/info" "${root}/var/lib/dpkg/updates")
  file(TOUCH "${root}/var/lib/dpkg/status")
  run("${DPKG}" --root=${root} --log=/dev/null --force-depends --force-script-chrootless
      --install ${debs})
  foreach(name tesvo tesvo-cli)
    run("${DPKG}" --root=${root} --status ${name})
    check("dpkg --status ${name}: ${output}" output MATCHES "Status: install ok installed")
  endforeach()
else()
  foreach(deb IN LISTS debs)
    run("${DPKG_DEB}" -x "${deb}" "${root}")
  endforeach()
endif()

set(entry "${root}/usr/share/applications/tesvo.desktop")
check("no menu entry at ${entry}" EXISTS "${entry}")
file(STRINGS "${entry}" lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^(Exec|Path|Icon)=(.*)$")
    set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
check("Exec=${Exec}" Exec STREQUAL "/usr/bin/tesvo %f")
check("Path=${Path}" Path STREQUAL "/usr/bin")
foreach(file usr/bin/tesvo usr/bin/tesvo-cli usr/share/tesvo/tesvo.ini usr/share/tesvo/Help.txt
             usr/share/tesvo/Help-en.txt
             usr/share/man/man1/tesvo.1.gz usr/share/man/man1/tesvo-cli.1.gz
             usr/share/bash-completion/completions/tesvo-cli usr/share/doc/tesvo/README.md
             usr/share/doc/tesvo/copyright usr/share/doc/tesvo-cli/copyright)
  check("the packages hold no /${file}" EXISTS "${root}/${file}")
endforeach()
foreach(file tesvo.ini Help.txt Help-en.txt)
  check("${file} is in /usr/bin; it belongs in /usr/share/tesvo"
        NOT EXISTS "${root}/usr/bin/${file}")
endforeach()
# The guides name the program as its window on Linux does: plain Tesvo.
foreach(guide Help.txt Help-en.txt)
  file(STRINGS "${root}/usr/share/tesvo/${guide}" heading LIMIT_COUNT 2 ENCODING UTF-8)
  list(GET heading 1 heading)
  check("${guide} is headed \"${heading}\", not \" Tesvo  …\"" heading MATCHES "^ Tesvo  [^ ]")
endforeach()
check("no HEX type for the desktop" EXISTS "${root}/usr/share/mime/packages/tesvo.xml")
foreach(size 32x32 64x64)
  check("no ${size} icon named ${Icon}"
        EXISTS "${root}/usr/share/icons/hicolor/${size}/apps/${Icon}.png")
endforeach()

# One version: the package's is the one tesvo-cli (and the window's version box) gives, and
# the changelog's newest entry names it.
run("${root}/usr/bin/tesvo-cli" --version)
check("tesvo-cli --version: ${output}, the package: ${version}"
      output STREQUAL "tesvo-cli ${version}\n")
run(gzip -dc "${root}/usr/share/doc/tesvo-cli/changelog.gz")
check("the changelog's newest entry is not ${version}: ${output}"
      output MATCHES "^tesvo [(]${version}[)] ")
# The package is for programming real chips: its tesvo.ini reaches the ports through the
# device files, never the simulator the project's own file runs on.
file(STRINGS "${root}/usr/share/tesvo/tesvo.ini" backends REGEX "^portBackend=")
check("the package's tesvo.ini says ${backends}, not portBackend=device"
      backends STREQUAL "portBackend=device")

# The installed tesvo-cli finds the shipped file from /usr/bin, makes the user's copy of it
# and lists its device rows.
set(config "${WORK}/home/.config")
run(${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_CONFIG_HOME=${config}
    "${root}/usr/bin/tesvo-cli" devices)
check("tesvo-cli devices: ${output}" output MATCHES "PIC16F877A")
check("no user's copy made from /usr/share/tesvo/tesvo.ini"
      EXISTS "${config}/tesvo/tesvo.ini")
file(STRINGS "${config}/tesvo/tesvo.ini" backends REGEX "^portBackend=")
check("the user's copy says ${backends}" backends STREQUAL "portBackend=device")
