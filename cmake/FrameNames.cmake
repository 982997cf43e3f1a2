# Gives the code the frame names of content/sheets/, so that the two cannot drift apart.
#
# The line "93 close ..." of lobby/share.frames becomes share::kClose in "frames/share.h".
# The line "19-27 wood_panel ..." becomes share::kWoodPanel (19) and share::kWoodPanelCount (9).

function(camel_case out snake)
  string(REPLACE "_" ";" words "${snake}")
  set(result "")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND result "${first}${rest}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(write_frame_header frameList header)
  cmake_path(GET frameList STEM sheet)
  file(READ "${frameList}" source)
  string(REGEX MATCHALL "\n[0-9]+(-[0-9]+)?[ \t]+[a-z][a-z0-9_]*" entries "\n${source}")
  string(REGEX REPLACE "^friend$" "friends" space "${sheet}") # a keyword cannot name a namespace
  set(text "// Generated from ${sheet}.frames.\n#pragma once\n\nnamespace frames::${space} {\n")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "([0-9]+)-?([0-9]*)[ \t]+(.+)" _ "${entry}")
    set(first "${CMAKE_MATCH_1}")
    set(last "${CMAKE_MATCH_2}")
    camel_case(name "${CMAKE_MATCH_3}")
    string(APPEND text "inline constexpr int k${name} = ${first};\n")
    if(NOT last STREQUAL "")
      math(EXPR count "${last} - ${first} + 1")
      string(APPEND text "inline constexpr int k${name}Count = ${count};\n")
    endif()
  endforeach()
  string(APPEND text "}\nnamespace ${space} = frames::${space};\n")
  file(CONFIGURE OUTPUT "${header}" CONTENT "${text}" @ONLY)  # left untouched when nothing changed
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  write_frame_header("${FRAME_LIST}" "${HEADER}")
  return()
endif()

file(GLOB_RECURSE frameLists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sheets/*.frames)
set(frameHeaders "")
foreach(frameList IN LISTS frameLists)
  cmake_path(GET frameList STEM sheet)
  set(header ${PROJECT_BINARY_DIR}/generated/frames/${sheet}.h)
  add_custom_command(
    OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DFRAME_LIST=${frameList} -DHEADER=${header} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${frameList} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Naming the frames of ${sheet}")
  list(APPEND frameHeaders ${header})
endforeach()
add_custom_target(frame-names DEPENDS ${frameHeaders})
