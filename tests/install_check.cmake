# cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

include(GNUInstallDirs)
foreach(path
    ${CMAKE_INSTALL_BINDIR}/kestrin3
    ${CMAKE_INSTALL_DATADIR}/applications/kestrin3.desktop
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps/kestrin3.png
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps/kestrin3.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${VALIDATE} "${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kestrin3.desktop"
                RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop entry does not validate: ${said}")
endif()
message(STATUS "installed and valid under ${PREFIX}")
