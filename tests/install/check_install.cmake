# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix as `make install` does and checks what a desktop finds
# there: the program, the launcher entry naming it, the icons in the hicolor theme, the MIME
# type in the prefix's MIME database and the launcher entries' cache, the AppStream file, the
# manual page and the examples it names, and that both freedesktop validators accept the entry
# and the AppStream file. Then uninstalls as `make uninstall` does: nothing is left.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -P check_install.cmake
# PREFIX has a blank in it on purpose: the launcher entry must still name the program.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
# As make install does it: stripped.
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --strip --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
# The manifest of this install, apart: a `make install` keeps its own copy of the manifest.
set(manifest "${PREFIX}/../install_manifest.txt")
file(COPY_FILE "${BUILD_DIR}/install_manifest.txt" "${manifest}")
execute_process(COMMAND "${SOURCE_DIR}/scripts/refresh-desktop-databases" "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE refreshed ERROR_VARIABLE refreshed)
if(NOT rc EQUAL 0 OR NOT refreshed MATCHES "Updated the MIME database"
   OR NOT refreshed MATCHES "Updated the launcher entries' MIME cache")
  message(FATAL_ERROR "the desktop's databases were not updated: ${rc}\n${refreshed}")
endif()

set(id org.plotwise.Plotwise)
set(entry "${PREFIX}/share/applications/${id}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${id}.metainfo.xml")
foreach(file
    "bin/plotwise"
    "share/applications/${id}.desktop"
    "share/icons/hicolor/scalable/apps/${id}.svg"
    "share/icons/hicolor/16x16/apps/${id}.png"
    "share/icons/hicolor/32x32/apps/${id}.png"
    "share/icons/hicolor/48x48/apps/${id}.png"
    "share/icons/hicolor/256x256/apps/${id}.png"
    "share/metainfo/${id}.metainfo.xml"
    "share/mime/packages/${id}.xml"
    "share/man/man1/plotwise.1"
    "share/doc/plotwise/examples/waves.plotwise"
    "share/doc/plotwise/plotwise-window.png")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/plotwise" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bin/plotwise is not executable")
endif()

# The installed program carries no debug symbols; the build tree's keeps them.
find_program(readelf readelf)
if(NOT readelf)
  message(FATAL_ERROR "readelf is missing: install binutils")
endif()
function(has_debug_info program result)
  execute_process(COMMAND "${readelf}" -S "${program}" RESULT_VARIABLE rc OUTPUT_VARIABLE sections)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${program}")
  endif()
  string(FIND "${sections}" ".debug_info" at)
  if(at EQUAL -1)
    set(${result} FALSE PARENT_SCOPE)
  else()
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()
has_debug_info("${PREFIX}/bin/plotwise" installed_debug)
has_debug_info("${BUILD_DIR}/plotwise" built_debug)
if(installed_debug)
  message(FATAL_ERROR "the installed program is not stripped")
endif()
if(NOT built_debug)
  message(FATAL_ERROR "the program in the build tree has lost its debug symbols")
endif()

# The installed program runs from its place without a display.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM "${PREFIX}/bin/plotwise" --eval 2+3 --eval ans*2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "5\n10\n")
  message(FATAL_ERROR "the installed program does not run: ${rc}\n${out}${err}")
endif()

# The entry starts the installed program, quoted for the blank in the prefix.
file(STRINGS "${entry}" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${PREFIX}/bin/plotwise\" %f")
  message(FATAL_ERROR "the entry does not start the installed program: ${exec}")
endif()
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${id}")
  message(FATAL_ERROR "the entry's icon is not the installed one: ${icon}")
endif()

# The entry opens session files, and the MIME database built from the installed type knows
# them by name and by their first line.
file(STRINGS "${entry}" mime REGEX "^MimeType=application/x-plotwise;$")
if(NOT mime)
  message(FATAL_ERROR "the entry does not open session files: ${mime}")
endif()
# The prefix's MIME database, as make install leaves it, knows session files by name and by
# their first line, and the launcher entries' cache names Plotwise for them.
file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX "application/x-plotwise:\\*\\.plotwise")
file(STRINGS "${PREFIX}/share/mime/magic" magic REGEX "Plotwise session")
if(NOT globs OR NOT magic)
  message(FATAL_ERROR "the prefix's MIME database does not know session files")
endif()
file(STRINGS "${PREFIX}/share/applications/mimeinfo.cache" opens
     REGEX "^application/x-plotwise=${id}.desktop;$")
if(NOT opens)
  message(FATAL_ERROR "the launcher entries' MIME cache does not name Plotwise for sessions")
endif()

# The examples are where the manual page says, and they open.
file(READ "${PREFIX}/share/man/man1/plotwise.1" manual)
if(NOT manual MATCHES "share/doc/plotwise/examples/waves\\.plotwise")
  message(FATAL_ERROR "the manual page does not name the installed example")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM "${PREFIX}/bin/plotwise" --render
                        "${PREFIX}/../example.png"
                        "${PREFIX}/share/doc/plotwise/examples/waves.plotwise"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${PREFIX}/../example.png")
  message(FATAL_ERROR "the installed example does not open: ${rc} ${err}")
endif()
file(REMOVE "${PREFIX}/../example.png")

# Every placeholder of the templates was filled in.
foreach(file "${entry}" "${metainfo}" "${PREFIX}/share/man/man1/plotwise.1")
  file(READ "${file}" text)
  if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${file} keeps a placeholder: ${CMAKE_MATCH_0}")
  endif()
endforeach()

foreach(check "desktop-file-validate;${entry}" "appstreamcli;validate;--no-net;${metainfo}")
  list(GET check 0 tool)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: run scripts/install-deps test")
  endif()
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # Both exit 0 on warnings and hints too; none of them may come. (appstreamcli's pedantic
  # remarks, P:, are not hints: it reports them only when asked to be pedantic.)
  if(NOT rc EQUAL 0 OR out MATCHES ": (error|warning|hint): " OR out MATCHES "(^|\n)[EWI]: ")
    message(FATAL_ERROR "${tool} rejects the installed file:\n${out}")
  endif()
endforeach()

# Uninstalled, nothing of the install is left: not a file, not a folder it made, not the
# databases built from its files. The prefix itself stays.
execute_process(COMMAND "${SOURCE_DIR}/scripts/uninstall" "${manifest}" "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  execute_process(COMMAND "${SOURCE_DIR}/scripts/refresh-desktop-databases" "${PREFIX}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE more ERROR_VARIABLE more)
  string(APPEND out "${more}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true "${PREFIX}/*")
if(NOT rc EQUAL 0 OR left OR NOT IS_DIRECTORY "${PREFIX}")
  message(FATAL_ERROR "uninstalling left files behind or failed: ${rc}\n${out}${left}")
endif()
file(REMOVE "${manifest}")
message(STATUS "installed into ${PREFIX}: all files in place and valid; uninstalled: none left")
