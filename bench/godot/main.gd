# W0 (an empty frame: a clear and a present) or W1 (1000 sprites of a 32x32
# picture, each with three restarting tweens), drawn into the window for 3600
# frames of 1/60 s. Prints the time of the frames and the peak memory in the
# format of the engine's own `workload` program.
extends Node2D

const FRAMES = 3600
const OBJECTS = 1000
const PICTURE_SIZE = 32
const AREA = Vector2(1280, 800)

var workload = "W1"
var frame = -1
var start_usec = 0
var rng = RandomNumberGenerator.new()
var move_restarts = 0


func _ready():
	for arg in OS.get_cmdline_args():
		if arg == "W0" or arg == "W1":
			workload = arg
	rng.seed = 20240601
	if workload == "W1":
		var picture = square_picture()
		for i in range(OBJECTS):
			add_mover(picture)


func square_picture():
	var image = Image.new()
	image.create(PICTURE_SIZE, PICTURE_SIZE, false, Image.FORMAT_RGBA8)
	image.fill(Color8(0xE0, 0x80, 0x30))
	var texture = ImageTexture.new()
	texture.create_from_image(image, Texture.FLAG_FILTER)
	return texture


func random_point():
	return Vector2(rng.randf_range(0, AREA.x), rng.randf_range(0, AREA.y))


func add_mover(picture):
	var sprite = Sprite.new()
	sprite.texture = picture
	sprite.position = random_point()
	add_child(sprite)
	var move = Tween.new()
	sprite.add_child(move)
	move.connect("tween_all_completed", self, "_on_move_done", [sprite, move])
	start_move(sprite, move)
	# The scale and the turn start again from 1 and 0 each time they end.
	var scale = Tween.new()
	sprite.add_child(scale)
	scale.repeat = true
	scale.interpolate_property(sprite, "scale", Vector2.ONE, Vector2(1.75, 1.75), 0.5,
			Tween.TRANS_SINE, Tween.EASE_IN_OUT)
	scale.start()
	var turn = Tween.new()
	sprite.add_child(turn)
	turn.repeat = true
	turn.interpolate_property(sprite, "rotation_degrees", 0.0, 20.0, 1.0,
			Tween.TRANS_LINEAR, Tween.EASE_IN_OUT)
	turn.start()


func start_move(sprite, move):
	move.interpolate_property(sprite, "position", sprite.position, random_point(), 2.0,
			Tween.TRANS_EXPO, Tween.EASE_OUT)
	move.start()


func _on_move_done(sprite, move):
	move.remove_all()
	start_move(sprite, move)
	move_restarts += 1


func _process(_delta):
	frame += 1
	# Frame 0 is the first after set-up; the time runs from its start to that of
	# frame 3600, so it holds 3600 whole frames with their drawing and presents.
	if frame == 0:
		start_usec = OS.get_ticks_usec()
	elif frame == FRAMES:
		var ms = (OS.get_ticks_usec() - start_usec) / 1000.0
		print("%s %d frames: %.1f ms (%.3f ms/frame), peak RSS %.1f MiB" % [
				workload, FRAMES, ms, ms / FRAMES, peak_mib()])
		print("%s rendered in a %dx%d window by Godot %s (%s), vsync %s, --fixed-fps 60" % [
				workload, OS.window_size.x, OS.window_size.y, Engine.get_version_info().string,
				"GLES3" if OS.get_current_video_driver() == OS.VIDEO_DRIVER_GLES3 else "GLES2",
				"on" if OS.vsync_enabled else "off"])
		if workload == "W1":
			print("W1 %d objects; restarts: %d moves (scales and turns repeat by themselves)" % [
					OBJECTS, move_restarts])
		get_tree().quit()


# VmHWM of /proc/self/status: the peak resident memory of the process.
func peak_mib():
	var status = File.new()
	if status.open("/proc/self/status", File.READ) != OK:
		return -1.0
	var peak = -1.0
	while not status.eof_reached():
		var line = status.get_line()
		if line.begins_with("VmHWM:"):
			peak = float(line.split(":")[1].strip_edges().split(" ")[0]) / 1024.0
			break
	status.close()
	return peak
