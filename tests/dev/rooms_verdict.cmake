# `draskel-dev rooms` ends with its verdict on standard error, and exits as the verdict says: on
# the game's own rooms, and on a copy of them with one room spoilt.
# cmake -DDEV=program -DASSETS=folder -DSCRATCH=folder -P rooms_verdict.cmake

function(check_rooms folder)
  execute_process(COMMAND ${DEV} rooms --from ${folder}
                  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  string(REGEX MATCHALL "\n" lines "${listing}")
  list(LENGTH lines rooms)
  string(REGEX MATCH "[^\n]*\n$" verdict "${errors}")
  set(status ${status} PARENT_SCOPE)
  set(rooms ${rooms} PARENT_SCOPE)
  set(verdict "${verdict}" PARENT_SCOPE)
endfunction()

check_rooms(${ASSETS})
if(NOT status EQUAL 0 OR NOT verdict STREQUAL "${rooms} rooms checked: all hold\n")
  message(FATAL_ERROR "The game's rooms: exit status ${status}, last words: ${verdict}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${ASSETS}/rooms DESTINATION ${SCRATCH})
file(GLOB room_files ${SCRATCH}/rooms/entrance/*.toml)
list(GET room_files 0 spoilt)
file(WRITE ${spoilt} "map = 1\n")

# Every room is still listed, whatever the faults.
set(all_rooms ${rooms})
check_rooms(${SCRATCH})
if(status EQUAL 0 OR NOT rooms EQUAL all_rooms
   OR NOT verdict MATCHES "^draskel-dev: [1-9][0-9]* faults? in [1-9][0-9]* of ${rooms} rooms\n$")
  message(FATAL_ERROR "A spoilt room: exit status ${status}, ${rooms} listed, last words: ${verdict}")
endif()
