# Fails when the folder DIR holds anything: what a test left behind is named.
file(GLOB left LIST_DIRECTORIES true "${DIR}/*" "${DIR}/.*")
if(left)
  list(JOIN left "\n  " names)
  file(REMOVE_RECURSE ${left})
  message(FATAL_ERROR "tests left behind:\n  ${names}")
endif()
