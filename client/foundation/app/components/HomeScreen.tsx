import { ComingSoonCard } from '../../shell/screens/ComingSoonCard';
import { useDeviceInfo } from '../update/useDeviceInfo';
import { DeviceCard } from './DeviceCard';

export function HomeScreen() {
  const device = useDeviceInfo();
  return (
    <div className="home-screen">
      <ComingSoonCard icon="home" title="modules.home" />
      <DeviceCard kind={device.kind} version={device.version} update={device.update} />
    </div>
  );
}
