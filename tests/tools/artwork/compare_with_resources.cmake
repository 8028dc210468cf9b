# cmake -DGENERATOR=... -DRESOURCES=... -DOUT=... -P compare_with_resources.cmake
#
# Runs the artwork generator into OUT and fails, naming the files, when any
# generated file differs from its committed twin in RESOURCES, or when a
# committed picture or sound has no generated twin.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}/resources" "${OUT}/contact-sheet.png"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed (${result}):\n${output}${errors}")
endif()
if(errors MATCHES "lettering:")
  message(FATAL_ERROR "lettering fell back to the machine's font:\n${errors}")
endif()

set(problems "")
file(GLOB_RECURSE generated RELATIVE "${OUT}/resources" "${OUT}/resources/*")
foreach(name IN LISTS generated)
  if(NOT EXISTS "${RESOURCES}/${name}")
    string(APPEND problems "  not committed: ${name}\n")
    continue()
  endif()
  file(SHA256 "${OUT}/resources/${name}" made)
  file(SHA256 "${RESOURCES}/${name}" kept)
  if(NOT made STREQUAL kept)
    string(APPEND problems "  differs: ${name}\n")
  endif()
endforeach()
file(GLOB_RECURSE committed RELATIVE "${RESOURCES}" "${RESOURCES}/pictures/*" "${RESOURCES}/sounds/*")
foreach(name IN LISTS committed)
  if(NOT EXISTS "${OUT}/resources/${name}")
    string(APPEND problems "  no longer generated: ${name}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "regenerating changes resources/ (run `cmake --build build --target artwork`):\n${problems}")
endif()
list(LENGTH generated count)
message(STATUS "${count} generated files match resources/")
