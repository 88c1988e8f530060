namespace zambro {}
