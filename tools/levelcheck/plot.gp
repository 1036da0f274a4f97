# The level check's plot: gnuplot -c plot.gp levelcheck.dat levelcheck.png
data = ARG1
picture = ARG2
set terminal pngcairo size 1200,900 font "sans,11"
set output picture
set multiplot layout 2,1 title "Levels: the strong and the random player, per level"
set xrange [0.5:100.5]
set xtics 5
set grid ytics
set key outside right top
set for [page=1:3] arrow from (page * 25 + 0.5), graph 0 to (page * 25 + 0.5), graph 1 nohead dt 2 lc "gray"
set ylabel "win rate"
set yrange [0:1.05]
plot data using 1:2 with linespoints pt 7 ps 0.6 lc rgb "#1f6fb4" title "strong", \
     data using 1:3 with linespoints pt 5 ps 0.6 lc rgb "#d9531e" title "random"
set ylabel "median seconds to win"
set xlabel "level (dashed: the level select's pages)"
set yrange [0:*]
set datafile missing "?"
plot data using 1:4 with linespoints pt 7 ps 0.6 lc rgb "#1f6fb4" title "strong", \
     data using 1:5 with points pt 5 ps 0.6 lc rgb "#d9531e" title "random"
unset multiplot
