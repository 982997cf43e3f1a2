# The include rules are read off the source tree itself.
set(libraries GTest::gtest)
target_compile_definitions(${program} PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")
