namespace signs {}
