set(libraries pack)
target_compile_definitions(${program} PRIVATE CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
