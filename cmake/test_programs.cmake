# Test programs are compiled without optimisation: they are checks over the libraries (which keep the build's own
# optimisation), and their code, mostly test-framework templates, takes about half as long to build that way.
# Every target named `*_test` under `folder` is one.
function(corvane_build_test_programs_unoptimised folder)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    if(target MATCHES "_test$")
      target_compile_options(${target} PRIVATE -O0)
    endif()
  endforeach()
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    corvane_build_test_programs_unoptimised("${subfolder}")
  endforeach()
endfunction()
