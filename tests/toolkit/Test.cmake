# A blit must allocate nothing, which these tests count.
target_sources(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/Allocations.cpp)
