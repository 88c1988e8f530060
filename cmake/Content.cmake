# Packs content/ beside the programs, and again with the tests' fixtures laid over it.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)

set(ZAMBRO_SIGNING_KEY "" CACHE FILEPATH "The private key that signs the content; empty makes a development key")
set(ZAMBRO_PACK_CACHE ${PROJECT_SOURCE_DIR}/build/pack-cache CACHE PATH "Where rendered pictures and sounds are kept")

if(ZAMBRO_SIGNING_KEY)
  set(signing_key ${ZAMBRO_SIGNING_KEY})
else()
  set(signing_key ${PROJECT_BINARY_DIR}/development-key.pem)
  add_custom_command(OUTPUT ${signing_key}
    COMMAND test -f ${signing_key} || $<TARGET_FILE:zambro-pack> keygen ${signing_key}
    COMMENT "Making the development key")
endif()

# Adds the target zambro_`name`, which packs the given folders into the build's folder `name`. Beside it,
# `name`.origins lists the file and line behind every asset.
function(zambro_add_content name)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
  list(TRANSFORM patterns APPEND "/*")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  # The list is an input too, so that deleting a file repacks.
  set(source_list ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.sources)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "@sources@" @ONLY)

  set(output ${PROJECT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${output}.origins
    BYPRODUCTS ${output}/builtin.bytes
    COMMAND zambro-pack build ${ARGN} --output ${output} --key ${signing_key} --cache ${ZAMBRO_PACK_CACHE}
            --origins ${output}.origins
    DEPENDS zambro-pack ${signing_key} ${sources} ${source_list}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing ${name}")
  add_custom_target(zambro_${name} ALL DEPENDS ${output}.origins)
endfunction()

zambro_add_content(content content)

if(BUILD_TESTING)
  zambro_add_content(test_content content tests/content)
  # One after the other, so that the second finds the first one's pictures in the cache.
  add_dependencies(zambro_test_content zambro_content)
endif()
