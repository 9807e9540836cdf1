# Redraws a committed font chart and fails when the committed picture shows other
# pixels (compared decoded: the bytes may differ with another zlib).
#   cmake -DSHEET=palmora-fontsheet -DCOMPARE=palmora-pngcompare -DEXPECTED=chart.png
#         -DOUTPUT=new.png -DARGS="--builtin;litt;--chart;!-~" -P check_chart.cmake
execute_process(COMMAND ${SHEET} ${ARGS} -o ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "palmora-fontsheet failed (${result})")
endif()
execute_process(COMMAND ${COMPARE} ${EXPECTED} ${OUTPUT} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  string(REPLACE ";" " " command "${ARGS}")
  message(FATAL_ERROR "${EXPECTED} is out of date; redraw it with: palmora-fontsheet ${command} -o ${EXPECTED}")
endif()
