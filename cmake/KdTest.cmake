include(GoogleTest)
find_package(GTest REQUIRED)

# kd_add_test(NAME <executable> SOURCES ... [LIBS ...])
# One test executable; every case runs offscreen under a QApplication and fails on a leaked window.
function(kd_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE kd_test_support ${ARG_LIBS})
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KD_BUILD_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# kd_add_desktop_test(NAME <executable> SOURCES ... [LIBS ...] [DPI <dots per inch>])
# Like kd_add_test, but every case runs on a virtual screen of its own under a real window manager,
# for what only a window system shows: stacking, focus, geometry of real windows.
function(kd_add_desktop_test)
  cmake_parse_arguments(ARG "" "NAME;DPI" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_DPI)
    set(ARG_DPI 96)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE kd_test_support ${ARG_LIBS})
  set_target_properties(${ARG_NAME} PROPERTIES
    CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/support/with-desktop;--dpi;${ARG_DPI};--")
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KD_BUILD_DIR=${PROJECT_BINARY_DIR}" LABELS desktop)
endfunction()
