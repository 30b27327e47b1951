# The scratch home every test case runs with. MODE=empty: makes it, empty. MODE=check: fails,
# listing what is there, when any case left a file in it.
if(MODE STREQUAL "empty")
  file(REMOVE_RECURSE "${HOME}")
  file(MAKE_DIRECTORY "${HOME}")
elseif(MODE STREQUAL "check")
  file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE "${HOME}" "${HOME}/*")
  if(left)
    list(JOIN left "\n  " listed)
    message(FATAL_ERROR "test cases wrote into the home folder (${HOME}) instead of their own scratch folders:\n  ${listed}")
  endif()
endif()
