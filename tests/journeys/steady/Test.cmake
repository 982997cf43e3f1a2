# A steady frame must allocate nothing, which these journeys count.
target_sources(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/Allocations.cpp)
