# Where the products lie, relative to the build folder and to an installation prefix alike. The
# host finds all of them from its own location, so either tree runs wherever it stands.

set(SPELLING_PROGRAM_DIR bin)
set(SPELLING_PLUGIN_DIR lib/quilhost/plug-ins)
set(SPELLING_ENGINE_DIR lib/quilhost/lib)
set(SPELLING_RESOURCE_DIR share/quilhost)

# Builds a program or library into one of the folders above, and installs it there.
function(spelling_place target folder)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
    install(TARGETS ${target} DESTINATION ${folder})
endfunction()
