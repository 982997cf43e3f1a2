set(label account)
list(APPEND libraries JNI::JVM)

find_package(Java REQUIRED COMPONENTS Development)
file(GLOB javaSources ${CMAKE_CURRENT_LIST_DIR}/emberkeep/host/*.java)
set(classes ${CMAKE_CURRENT_BINARY_DIR}/java-host)
add_custom_command(
  OUTPUT ${classes}/emberkeep/host/GameActivity.class
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -d ${classes} ${javaSources}
  DEPENDS ${javaSources})
target_sources(${program} PRIVATE ${classes}/emberkeep/host/GameActivity.class)
target_compile_definitions(${program} PRIVATE JAVA_CLASSES="${classes}" CORE_LIBRARY="$<TARGET_FILE:emberkeep-core>")
