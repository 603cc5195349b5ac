# lumiscroll_add_gtest(NAME name SOURCES ... LIBS ... [GUI])
# One gtest executable per target; every case is registered with ctest.
# The shared test main (common/testsupport) points LUMISCROLL_HOME at a
# fresh temporary folder, so no test touches the user's real settings, and
# empties it before every test, so the whole executable passes in one process.
function(lumiscroll_add_gtest)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    set(main test_support_gui_main)
  else()
    set(main test_support_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main} test_support GTest::gtest GTest::gmock build_flags)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
